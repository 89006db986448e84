/*
 * Builds the end screen for both play modes in one go and leaves it to branching activators to
 * pick what is seen. BuildResults maps the normal mode and the battle mode to a layout each, and
 * the normal layout has a second activator that maps lose, win and result states to groups of
 * nodes. The builders fill UIEndGame's references as they go, so the component can later set
 * texts, sliders and stars without searching for them. The GamePlayConstant and LevelManager
 * instances, and the cameras the portraits show, must exist before this runs.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/level_manager.h"
#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "scene/screens/song_templates.h"
#include "screens/tr_stars.h"
#include "screens/ui_end_game.h"
#include "screens/widgets/tr_branching_activator.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

// Heights from the middle of the screen.
constexpr float kTitleY = 380, kSubtitleY = 324, kPanelY = -138, kButtonY = -334, kDeclineY = -418;

// PopIn sits on the banner itself, so each title has its own entrance.
ui::Node Banner(ui::Node parent, std::string_view words, Color color) {
  return kit::Label(parent, words, kit::kBanner.Colored(color))
      .Width(500)
      .At(0, kTitleY)
      .With<kit::PopIn>();
}

/// The player's face after a loss; the screen puts the worn skin's on it.
ui::Node WorriedFace(ui::Node parent, UIEndGame& screen) {
  const auto face = kit::Picture(parent, "characters/bf/icon_worried").Size(250).At(0, 140);
  // Two faces end up in this list, one for the loss and one for the title after a loss, so a skin
  // change has to go through the whole list.
  screen.m_worriedFaces.push_back(*face);
  return face;
}

/// What a skin preview's camera draws: the character as it is worn.
ui::Node Portrait(ui::Node parent, const Camera& preview, float size) {
  const auto portrait = parent.Child("Portrait").Size(size).With<ui::RawImage>();
  // The camera's target texture is read once, here. It must be set before the screen is built, and
  // a target assigned later would not reach this portrait.
  portrait->texture = preview.targetTexture;
  return portrait;
}

// Gives the node a single state called "Lose", which runs one property along the curve without
// looping. The empty path aims the track at the node itself.
Animator& PlaysOnLoss(ui::Node node, Property property, Curve curve) {
  auto& animator = node.Add<Animator>();
  // The length is the time of the last key, so the curve needs at least one key. It is read before
  // the curve is moved into the track below: keys at 0 and 0.7 give a clip of 0.7 seconds.
  const float length = curve.Keys().back().time;
  animator.states = {{"Lose", MakeClip({length, false, {{"", property, std::move(curve)}}})}};
  return animator;
}

/// The score, over a bar with a star at each of the three ratios.
ui::Node BuildScorePanel(ui::Node parent, Ref<SceneObject>& scoreObject, Ref<ui::Text>& scoreText,
                         Ref<ui::Slider>& slider, Ref<TR_Stars>& stars) {
  // The stars are placed from the same width as the bar, so changing it moves both together.
  constexpr float kBarWidth = 408;
  const ui::Node panel = kit::Panel(parent).Size(480, 236).At(0, kPanelY);
  scoreText = kit::Label(panel, "", kit::kFigure).Width(420).At(0, 68).Named("FinalScore");
  scoreObject = scoreText->Object();
  slider = kit::Bar(panel).Size(kBarWidth, 22).At(0, -24);

  stars = panel.Add<TR_Stars>();
  stars->targetScale = 1.15f;
  stars->starOFF = Sprites::Get("ui/star_off");
  stars->starON = Sprites::Get("ui/star_on");
  // The star ratios come from the gameplay constants at build time, so the marks keep the places
  // they get here even if the constants change afterwards.
  const GamePlayConstant& constants = *GamePlayConstant::Instance();
  for (const float ratio : {constants.ONE_STAR, constants.TWO_STAR, constants.THREE_STAR}) {
    // A ratio is measured from the bar's left end, while positions count from its middle, hence
    // the 0.5. A ratio of 0.75 lands at 0.25 * 408 = 102 to the right. The images are stored in
    // the order one, two, three stars.
    stars->starImages.push_back(kit::Icon(panel, "star_off", 58).At((ratio - 0.5f) * kBarWidth, 0));
  }
  return panel;
}

// The emitter is a wide, flat box above the page's middle. At speeds of 110 to 190 and lifetimes
// of 3 to 4 seconds, a piece covers between 330 and 760 units before it goes.
ParticleSystem& AddConfetti(ui::Node parent) {
  auto& confetti = parent.Child("Confetti").At(0, 520).Add<ParticleSystem>();
  confetti.loop = confetti.prewarm = true;
  // Showing the win group doesn't start the confetti by itself; the reference kept in
  // m_winParticle is there to start it.
  confetti.playOnEnable = false;
  confetti.rate = 14;
  confetti.shape = ParticleSystem::Shape::Box;
  confetti.shapeSize = {620, 40};
  confetti.palette = {kit::kGold, kit::kRose, kit::kSky, kit::kLime};
  confetti.direction = {255, 285};
  confetti.startSize = 12;
  confetti.stretch = 0.5f;
  confetti.startSpeed = {110, 190};
  confetti.startLifetime = {3, 4};
  confetti.startRotation = {0, 180};
  confetti.spin = {-200, 200};
  confetti.fadeOut = 0.2f;
  return confetti;
}

// The glow and the face each get their own animator with a "Lose" state, and the screen holds
// both, so they have to be played separately.
ui::Node BuildLoss(ui::Node parent, UIEndGame& screen) {
  const ui::Node loss = parent.Child("Loss");
  screen.loseGradientEffect = PlaysOnLoss(kit::Glow(loss, 620, kit::kRose).At(0, 140),
                                          Property::Alpha, {{0, 0.8f}, {1, 0.3f}});
  Banner(loss, "LIGHTS OUT", kit::kRose);
  screen.loseBFAnim = PlaysOnLoss(WorriedFace(loss, screen), Property::Rotation,
                                  {{0, 14}, {0.7f, -8, Ease::OutBack}});
  const ui::Node panel = BuildScorePanel(loss, screen.loseScore, screen.m_loseScoreText,
                                         screen.loseSlider, screen.loseStars);
  screen.m_levelProgressText = kit::Label(panel, "", kit::kQuiet).At(0, -78);

  // The offer and its replacement are sibling groups with their main buttons at the same height,
  // so one can stand in for the other without moving the layout.
  const ui::Node offer = loss.Child("Offer");
  const ui::Node revive =
      kit::Button(offer, "Continue", kit::Primary, BIND(screen, EditorBinding_Revive))
          .At(0, kButtonY);
  kit::AddIcon(revive, "video");
  screen.m_reviveBtnText = kit::LabelOf(revive);
  screen.m_noThanksBtnRevive =
      kit::TextButton(offer, "No thanks", BIND(screen, EditorBinding_NoThanksRevive))
          .At(0, kDeclineY);

  const ui::Node spent = loss.Child("NoOffer");
  screen.m_homeBtn =
      kit::Button(spent, "Home", kit::Secondary, BIND(screen, EditorBinding_Home)).At(0, kButtonY);
  // On means the revive offer with its decline button, off means the plain Home button.
  screen.reviveToggle = loss.Add<tr_StateVisualToggle>();
  screen.reviveToggle->m_on = offer;
  screen.reviveToggle->m_off = spent;
  return loss;
}

// This group serves both the win and the result after a loss, so it holds nothing that belongs to
// just one of them; the title and the picture come from the group shown beside it.
ui::Node BuildResult(ui::Node parent, UIEndGame& screen) {
  const ui::Node result = parent.Child("Result");
  // The song's name stays under the title; the rest rises into place.
  screen.m_songNameText =
      kit::Label(result, "", kit::kQuiet.Sized(27)).Width(480).At(0, kSubtitleY);
  // The clip below moves this node, so whatever should rise with the panel must be its child, and
  // whatever should stay still must hang on the result node.
  const ui::Node rising = result.Child("Rising");
  const ui::Node panel = BuildScorePanel(rising, screen.resultScore, screen.m_resultScoreText,
                                         screen.resultSlider, screen.resultStars);
  screen.m_coinEarnedText = kit::LabelOf(kit::CoinAmount(panel).At(0, -78));

  const ui::Node claim =
      kit::Button(rising, "CLAIM x5", kit::Primary, BIND(screen, EditorBinding_AdsClaimButton))
          .At(0, kButtonY);
  kit::AddIcon(claim, "video");
  screen.m_claimX5Button = claim;
  screen.m_noThanksBtnResult =
      kit::TextButton(rising, "No thanks", BIND(screen, EditorBinding_NoThanksResult))
          .At(0, kDeclineY);

  // The default clip is found by name, so "Rise" must match the name given to AddClip. It lifts
  // the node from 60 below its place to its place in 0.45 seconds.
  screen.animController = rising.Add<ClipPlayer>();
  screen.animController->defaultClip = "Rise";
  const Curve rise{{0, -60}, {0.45f, 0, Ease::OutBack}};
  screen.animController->AddClip("Rise", MakeClip({0.45f, false, {{"", Property::OffsetY, rise}}}));
  return result;
}

ui::Node BuildNormalLayout(ui::Node page, UIEndGame& screen) {
  const ui::Node layout = page.Child("Normal");
  const ui::Node win = layout.Child("Win");
  kit::Sunburst(win).At(0, 140);
  screen.m_winParticle = AddConfetti(win);
  Banner(win, "YOU WIN", kit::kGold);
  Portrait(win, *LevelManager::Instance()->m_skinBFCam, 320).At(0, 146);

  const ui::Node afterLoss = layout.Child("AfterLoss");
  Banner(afterLoss, "NICE TRY", kit::kSky);
  WorriedFace(afterLoss, screen);

  // The result group is built once and listed under two states below. Building it twice would
  // overwrite the screen's references and leave the first copy without any.
  const ui::Node loss = BuildLoss(layout, screen), result = BuildResult(layout, screen);
  using State = UIEndGame::UIState;
  screen.m_uiStateBranches = page.Add<TR_BranchingActivator>();
  // Lose shows the loss group alone; Win pairs the win title with the shared result; Result pairs
  // the softer title with that same result.
  screen.m_uiStateBranches->m_config.pairs = {
      {static_cast<int>(State::Lose), {loss}},
      {static_cast<int>(State::Win), {win, result}},
      {static_cast<int>(State::Result), {afterLoss, result}}};
  screen.m_uiStateBranches->m_resetOnAwake = true;
  return layout;
}

void BuildBattleSide(ui::Node side, UIEndGame::BattleTexts& texts, const Camera& preview,
                     Color color) {
  Portrait(side, preview, 260).At(0, 196);
  const ui::Node panel = kit::Panel(side).Size(238, 350).At(0, -96);
  texts.name = kit::Label(panel, "", kit::kBody.Colored(color)).Width(210).At(0, 140);
  texts.score = kit::Label(panel, "", kit::kFigure.Sized(46)).Width(210).At(0, 92);
  constexpr const char* kTiers[] = {"MISS", "BAD", "GOOD", "SICK"};
  // The index ties each label to its percentage, so the order of kTiers must follow the order of
  // the percentages, and there may be no more than four of them.
  for (size_t tier = 0; tier < texts.percentages.size(); ++tier) {
    // Rows climb by 36 from -72: MISS is at -72, BAD at -36, GOOD at 0 and SICK at 36, so the best
    // tier is on top.
    const float y = -72 + 36.0f * tier;
    kit::Label(panel, kTiers[tier], kit::kQuiet.Sized(22), HAlign::Left).Width(190).At(0, y);
    texts.percentages[tier] =
        kit::Label(panel, "", kit::kBody.Sized(22), HAlign::Right).Width(190).At(0, y);
  }
  texts.moneyEarned = kit::LabelOf(kit::CoinAmount(panel).At(0, -132));
}

ui::Node BuildBattleLayout(ui::Node page, UIEndGame& screen) {
  const ui::Node layout = page.Child("Battle");
  screen.m_pvpTitleToggle = layout.Add<tr_StateVisualToggle>();
  // Both titles take the same place, and the toggle chooses between them: on for a win, off for a
  // loss.
  screen.m_pvpTitleToggle->m_on = Banner(layout, "YOU WIN", kit::kGold);
  screen.m_pvpTitleToggle->m_off = Banner(layout, "YOU LOSE", kit::kRose);
  const LevelManager& levels = *LevelManager::Instance();
  // The two sides are built alike and differ in place, colour, camera and the set of texts they
  // fill.
  BuildBattleSide(layout.Child("Opponent").At(-128, 0), screen.m_enemyTexts, *levels.m_enemyCam,
                  kit::kRose);
  BuildBattleSide(layout.Child("Player").At(128, 0), screen.m_playerTexts, *levels.m_skinBFCam,
                  kit::kTeal);
  screen.m_pvpHomeButton =
      kit::Button(layout, "Continue", kit::Primary, BIND(screen, EditorBinding_PvPContinue))
          .At(0, kButtonY - 20);
  return layout;
}

}  // namespace

void BuildResults(SceneObject& root) {
  auto& screen = root.Add<UIEndGame>();
  screen.m_timeDelayNoThanksBtn = 1;
  const ui::Node page = kit::Screen(root, screen_order::kEndGame);
  kit::Backdrop(page);
  // This activator sits on the root and the one for the normal states on the page, so play mode
  // and outcome are chosen independently.
  screen.m_playModeBranches = root.Add<TR_BranchingActivator>();
  // Both layouts are built while this list is filled, whichever mode is played, so the references
  // of both are set.
  screen.m_playModeBranches->m_config.pairs = {
      {static_cast<int>(PlayMode::NormalMode), {BuildNormalLayout(page, screen)}},
      {static_cast<int>(PlayMode::PvPMode), {BuildBattleLayout(page, screen)}}};
  screen.m_playModeBranches->m_resetOnAwake = true;
}

}  // namespace lumo
