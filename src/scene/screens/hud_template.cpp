#include "gameplay/ui_gameplay.h"
#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/song_templates.h"
#include "scene/stage/lanes.h"
#include "screens/widgets/tr_branching_activator.h"

namespace lumo {
namespace {

void BuildTopBar(ui::Node page, UIGameplay& screen) {
  const ui::Node bar = page.Child("TopBar").Anchor(ui::kTop);
  kit::Solid(bar, kit::kInk.WithAlpha(0.55f)).Pivot(ui::kBottom).Size(4000, 600).At(0, -122);
  screen.m_enemyNameText = kit::Label(bar, "", kit::kCaption).Width(130).At(-150, -22);
  screen.enemyScoreTxt =
      kit::Label(bar, "0", kit::kHeading).Width(130).At(-150, -48).Named("EnemyScore");
  screen.songTimeTxt = kit::Label(bar, "", kit::kHeading).At(-8, -40).Named("SongTime");
  screen.m_playerNameText = kit::Label(bar, "", kit::kCaption).Width(130).At(128, -22);
  screen.scoreTxt = kit::Label(bar, "0", kit::kHeading).Width(130).At(128, -48).Named("Score");
  screen.m_playerNameColor = kit::kTeal;
  screen.m_enemyNameColor = kit::kRose;
  screen.m_nameDefaultColor = kit::kMuted;

  kit::Pill(bar).Size(406, 28).At(0, -86);
  screen.battleProcess = kit::Bar(bar, kit::kRose, kit::kTeal).Size(396, 18).At(0, -86);
  screen.m_enemyIconHolder = bar.Child("EnemyIcon").At(-226, -88);
  screen.m_playerIconHolder = bar.Child("PlayerIcon").At(228, -88);
  screen.pauseBtn =
      kit::IconButton(bar, "pause", BIND(screen, EditorBinding_PauseGame), kit::kPanel)
          .At(232, -30)
          .Scale(0.9f);
  screen.m_autoplayPanel = kit::Tag(bar, "AUTOPLAY", kit::kSlate).At(0, -146);

  screen.m_levelModeBranches = page.Add<TR_BranchingActivator>();
  screen.m_levelModeBranches->m_config.pairs = {{static_cast<int>(LevelMode::BattleMode), {bar}}};
}

Ref<SceneObject> Title(ui::Node page, std::string_view word, Color color, float size, float y) {
  return kit::Label(page, word, kit::kBanner.Sized(size).Colored(color))
      .At(0, y)
      .With<kit::PopIn>()
      .Hidden();
}

void BuildTutorialPrompt(ui::Node page, UIGameplay& screen) {
  const ui::Node prompt =
      kit::Pressable(page, BIND(screen, EditorBinding_StartCountDownSong)).Size(4000);
  screen.tutorialTap = prompt;
  const ui::Node card = kit::Panel(prompt).Size(470, 176).At(0, -160);
  kit::Label(card, "Tap to start", kit::kTitle).At(0, 46);
  kit::Paragraph(card, "Press each bright arrow as it meets its ring, and hold the long ones.", 420,
                 kit::kQuiet.Sized(23))
      .At(0, -32);

  // Under the receptors, which stand this far below the middle of the screen.
  constexpr float kKeysY = -402, kPixelsPerUnit = 960.0f / 36;
  for (size_t i = 0; i < stage::kLanes.size(); ++i) {
    const stage::Lane& lane = stage::kLanes[i];
    const ui::Node key =
        kit::Rounded(prompt, kit::kCream, 10).Size(44).At(lane.x * kPixelsPerUnit, kKeysY);
    kit::Label(key, std::string(1, "DFJK"[i]), kit::kBody.Colored(kit::kInk));
  }
  kit::Label(prompt, "or the arrow keys", kit::kCaption).At(0, kKeysY - 46);
}

}  // namespace

void BuildHud(SceneObject& root) {
  auto& screen = root.Add<UIGameplay>();
  const ui::Node page = kit::Screen(root, screen_order::kGameplay);
  BuildTopBar(page, screen);

  screen.startTitleImages = {Title(page, "READY", kit::kSky, 84, -120),
                             Title(page, "SET", kit::kGold, 84, -120),
                             Title(page, "GO!", kit::kLime, 104, -120)};
  screen.comboTitleImages = {
      Title(page, "MISS", kit::kRose, 50, -104), Title(page, "BAD", kit::kMuted, 50, -104),
      Title(page, "GOOD", kit::kSky, 54, -104), Title(page, "SICK!", kit::kGold, 58, -104)};
  screen.comboTxt = kit::Label(page, "", kit::kOutlined).At(0, -152).Named("Combo");
  BuildTutorialPrompt(page, screen);
}

}  // namespace lumo
