#include "engine/animation/animator.h"
#include "engine/ui/rect_mask.h"
#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/song_templates.h"
#include "screens/tr_loading_animation_for_text.h"
#include "screens/tr_pvp_loading.h"
#include "screens/ui_loading.h"
#include "screens/widgets/tr_branching_activator.h"

namespace lumo {
namespace {

constexpr float kFace = 120;
// The middle of the two fighters' boxes, below the middle of the panel.
constexpr float kFacesY = -46;

// The opponent search: the player on the left, and on the right a window on a reel of faces.
ui::Node BuildSearch(ui::Node page, UILoading& screen) {
  // Between the loading bar and the title's logo, on every screen shape.
  const ui::Node search = page.Child("Search").Size(540, 360).Anchor(ui::kBottom).At(0, 196);
  auto& pvp = search.Add<TR_PvPLoading>();
  screen.m_pvpLoading = pvp;
  pvp.m_uiLoading = screen;
  const ui::Node panel = kit::Panel(search).Size(500, 340);
  kit::IconButton(panel, "close", BIND(pvp, EditorBinding_Close)).Anchor(ui::kTopRight).At(10, 10);
  pvp.m_songNameText = kit::Label(panel, "", kit::kHeading.Colored(kit::kGold))
                           .Width(400)
                           .Anchor(ui::kTop)
                           .At(0, -26);

  const ui::Node matching = panel.Child("Matching").Size(360, 40).Anchor(ui::kTop).At(0, -80);
  pvp.m_matchingAnimation = matching.Object();
  kit::Icon(matching, "clock", 30, kit::kMuted).Anchor(ui::kLeft).At(40, 0);
  pvp.m_matchingText = kit::Label(matching, "Finding a rival", kit::kQuiet, HAlign::Left)
                           .Width(240)
                           .Anchor(ui::kLeft)
                           .At(82, 0);
  pvp.m_timeText = kit::Label(panel, "00:00", kit::kBody).Width(160).Anchor(ui::kTop).At(0, -122);

  const ui::Node player = panel.Child("Player").Size(kFace + 40, kFace + 60).At(-140, kFacesY);
  kit::Rounded(player, kit::kTeal, kFace / 2).Size(kFace).At(0, 20);
  pvp.m_playerAvatar = *kit::Picture(player, "characters/bf/icon").Size(kFace - 20).At(0, 20);
  pvp.m_playerNameText = kit::Label(player, "", kit::kBody).Width(170).At(0, -kFace / 2 - 16);

  const ui::Node rival = panel.Child("Rival").Size(kFace + 40, kFace + 60).At(140, kFacesY);
  kit::Rounded(rival, kit::kRose, kFace / 2).Size(kFace).At(0, 20);
  const ui::Node window = rival.Child("Reel").Size(kFace, kFace).At(0, 20);
  window.Add<ui::RectMask>();
  // Faces are a reel's spacing apart, so one shows at a time.
  const float scale = kFace / TR_PvPLoading::ITEM_OFFSET_X;
  const ui::Node reel = window.Child("Strip").Size(TR_PvPLoading::ITEM_OFFSET_X).Scale(scale);
  for (int i = 0; i < 2; ++i)
    pvp.m_enemyImages.push_back(
        kit::Picture(reel, "characters/owl/icon").Size(320).At(i * 400.0f, 0));
  pvp.m_enemySelected = *kit::Picture(reel, "characters/owl/icon").Size(320).At(400, 0);
  // The window is square: the panel's colour covers its corners, so the faces show only inside
  // the round frame.
  kit::Icon(rival, "porthole", kFace + 8, kit::kPanel).At(0, 20).Named("Porthole");
  pvp.m_enemyNameText = kit::Label(rival, "", kit::kBody).Width(170).At(0, -kFace / 2 - 16);

  kit::Glow(panel, 170, kit::kRose).At(0, kFacesY + 20).Named("VsGlow").Hidden();
  auto& vsEffect = panel.Add<Animator>();
  const auto glow = [](Property property, Curve curve) {
    return AnimationClip::Track{"VsGlow", property, std::move(curve)};
  };
  vsEffect.states = {
      {"Searching", MakeClip({.length = 0.01f, .tracks = {glow(Property::Active, Curve{{0, 0}})}})},
      {"Found",
       MakeClip({.length = 0.4f,
                 .tracks = {glow(Property::Active, Curve{{0, 1}}),
                            glow(Property::Scale, Curve{{0, 0.6f}, {0.4f, 1, Ease::OutBack}})}})}};
  vsEffect.conditions = {{"State", 0, "Searching"}, {"State", 1, "Found"}};
  pvp.m_vsEffectAnimator = vsEffect;
  kit::Label(panel, "VS", kit::kBanner.Sized(48).Colored(kit::kRose))
      .Width(100)
      .At(0, kFacesY + 20)
      .Named("Versus");
  return search;
}

}  // namespace

void BuildLoading(SceneObject& root) {
  auto& screen = root.Add<UILoading>();
  const ui::Node page = kit::Screen(root, screen_order::kLoading);
  kit::TitlePicture(page);

  const ui::Node progress = page.Child("Progress").Anchor(ui::kBottom).At(0, 130);
  screen.slider = kit::Bar(progress).Size(400, 24);
  screen.slider->SetRange(0, 100);
  screen.m_percentageText =
      kit::Label(progress, "0%", kit::kBody, HAlign::Right).Width(100).At(146, 36);
  auto& caption = kit::Label(progress, "", kit::kQuiet, HAlign::Left)
                      .Width(280)
                      .At(-56, 36)
                      .Add<TR_LoadingAnimationForText>();
  caption.m_loadingTextFormat = {"Loading", "Loading.", "Loading..", "Loading..."};

  screen.m_branches = root.Add<TR_BranchingActivator>();
  screen.m_branches->m_config.pairs = {
      {static_cast<int>(PlayMode::NormalMode), {progress}},
      {static_cast<int>(PlayMode::PvPMode), {progress, BuildSearch(page, screen)}}};
  // The first showing asks for the branch that is already current, which changes nothing: the
  // rival search must start hidden.
  screen.m_branches->m_resetOnAwake = true;
}

}  // namespace lumo
