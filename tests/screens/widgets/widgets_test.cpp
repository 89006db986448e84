/*
 * Tries small reusable widgets one at a time: a toggle whose look lags behind its state, a group
 * that switches between branches, a sprite animation, a size limiter, a button's press effect and
 * a rolling title. Each test sets the widget up in its own UI scene, moves time on with Step or
 * Frame, and checks what it shows. The step lengths are fitted to the widgets' delays, such as 0.4
 * and then 0.2 seconds around a delay of 0.5, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include "scene/kit/kit.h"
#include "screens/widgets/moving_text_helper.h"
#include "screens/widgets/tr_branching_activator.h"
#include "screens/widgets/tr_rect_size_limiter.h"
#include "screens/widgets/tr_ui_sprite_animation.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

TEST(StateVisualToggle, TheStateChangesAtOnceAndTheLookAfterItsDelay) {
  UiScene scene;
  auto toggle = kit::Star(scene.root, 40);
  toggle->m_delayActiveDuration = 0.5f;
  std::vector<bool> raised;
  toggle->sig_onStateChanged.Connect(*toggle, [&](auto&, bool on) { raised.push_back(on); });

  toggle->SetState(true);
  scene.Step(0.4);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_FALSE(toggle->m_on->IsActive());
  scene.Step(0.2);
  EXPECT_TRUE(toggle->m_on->IsActive());
  EXPECT_FALSE(toggle->m_off->IsActive());

  // A delayed look must not outlive its state, nor be lost to a deactivation.
  toggle->SetState(true);
  toggle->Toggle();
  scene.Step(1);
  EXPECT_FALSE(toggle->m_on->IsActive());
  toggle->SetState(true);
  // The object is hidden with the new look still waiting; once active again it must show its state
  // without any time passing.
  toggle.Hidden().Object().SetActive(true);
  EXPECT_TRUE(toggle->m_on->IsActive());
  // The three calls of SetState raised nothing; the single entry comes from Toggle.
  EXPECT_EQ(raised, std::vector{false});
}

TEST(BranchingActivator, ShowsOneBranchAndIgnoresTheCurrentAndUnknownOnes) {
  UiScene scene;
  // Hidden while it is set up, so that the pairs and the default key are in place when activation
  // applies the reset and shows branch 1.
  auto branches = scene.root.Child("Branches").Hidden().With<TR_BranchingActivator>();
  for (const int key : {1, 2, 3}) branches->m_config.pairs.push_back({key, {branches.Child("")}});
  branches->m_defaultKey = 1;
  branches->m_resetOnAwake = true;
  branches.Object().SetActive(true);
  const auto shown = [&] {
    std::string keys;
    for (const auto& pair : branches->m_config.pairs) {
      if (pair.value[0]->IsActive()) keys += std::to_string(pair.key);
    }
    return keys;
  };

  // The false leaves the other branches open, so 1 and 2 are shown together; key 9 belongs to no
  // pair and changes nothing.
  branches->SetActive(2, false);
  branches->UI_SetActivate(9);
  EXPECT_EQ(shown(), "12");
  branches->DeactivateAll();
  // Key 2 still counts as the current one although its branch was closed, so asking for it again
  // does nothing.
  branches->UI_SetActivate(2);
  EXPECT_EQ(shown(), "");
  branches->m_useDefaultKey = true;
  // With the default in use, an unknown key opens branch 1. A repeat within this one second is
  // ignored, even though the branch has been closed meanwhile; after 1.1 seconds it works again.
  branches->m_duplicatedActivationInterval = 1;
  branches->UI_SetActivate(9);
  EXPECT_EQ(shown(), "1");
  branches->DeactivateAll();
  branches->UI_SetActivate(9);
  EXPECT_EQ(shown(), "");
  scene.Step(1.1);
  branches->UI_SetActivate(9);
  EXPECT_EQ(shown(), "1");
}

TEST(SpriteAnimation, LoopsOrStaysOnItsLastSprite) {
  for (const bool loop : {true, false}) {
    UiScene scene;
    auto image = scene.root.Child("Image").With<ui::Image>();
    auto& animation = image.Add<TR_UISpriteAnimation>();
    animation.m_image = image;
    animation.m_spriteArray = {Sprites::Get("ui/star_off"), Sprites::Get("ui/star_on")};
    animation.m_delayBetweenFrame = 0.2f;
    animation.m_isLoop = loop;
    animation.PlayUIAnim();
    scene.Step(0.75);
    // At this moment the two modes differ: the loop has come round to its first sprite, while the
    // single run rests on its last.
    EXPECT_EQ(image->sprite, animation.m_spriteArray[loop ? 0 : 1]);
  }
}

TEST(RectSizeLimiter, ClampsWhatTheLayoutGives) {
  UiScene scene;
  auto row = kit::Row(scene.root, 0);
  row.Child("Wide").Size(400, 10);
  auto& limiter = row.Add<TR_RectSizeLimiter>();
  // A maximum of 0 sets no limit on that axis. The row of 400 by 10 is cut to 300 in width and
  // raised to 50 in height, and gets its own size back in the next frame once the limiter is off.
  limiter.SetMaxSize({300, 0});
  limiter.SetMinSize({0, 50});
  scene.Frame();
  EXPECT_EQ(row.GetRect().Size(), Vec2(300, 50));
  limiter.SetEnabled(false);
  scene.Frame();
  EXPECT_EQ(row.GetRect().Size(), Vec2(400, 10));
}

TEST(ButtonResponsive, ShrinksOnceAndAlwaysRecovers) {
  UiScene scene;
  auto button = kit::Button(scene.root, "Play", kit::Primary, {});
  const Transform& look = kit::LookOf(button).Object().GetTransform();
  scene.Frame();
  scene.Press({270, 480}, 0);
  scene.Press({270, 480}, 1);
  scene.Step(0.3);
  // Two fingers must not shrink the button twice: the scale is 1 / 1.2, about 0.83, and not 1 /
  // 1.44, about 0.69.
  EXPECT_FLOAT_EQ(look.LocalScale().x, 1 / 1.2f);
  scene.Release(0);
  scene.Release(1);
  scene.Step(0.3);
  EXPECT_EQ(look.LocalScale().x, 1);

  scene.Press({270, 480});
  scene.Step(0.1);
  // Hidden in the middle of a press, with no release to follow, the button must still return to
  // full size.
  button.Hidden();
  scene.Step(0.3);
  EXPECT_EQ(look.LocalScale().x, 1);
}

TEST(MovingText, RollsOnlyANameWiderThanItsFrame) {
  UiScene scene;
  auto marquee = scene.root.Child("Marquee").Size(100, 30).With<MovingTextHelper>();
  marquee->text1 = kit::Label(marquee, "");
  marquee->text2 = kit::Label(marquee, "");
  const ui::RectTransform& first = marquee->text1->GetRect();

  marquee->SetSongNameAndInit("Hum");
  scene.Frame();
  EXPECT_EQ(first.AnchoredPosition().x, 0);
  // A name that fits stays in place and needs no second copy.
  EXPECT_FALSE(marquee->text2->Object().IsActive());

  marquee->SetSongNameAndInit("Upside Down Disco");
  const float width = marquee->text1->PreferredWidth();
  // Runs one frame more than the whole units of the width, 151 for a width of 150, after which the
  // first text is expected to have rolled out and been put back at x = width.
  for (int frame = 0; frame <= width; ++frame) scene.Frame();
  EXPECT_EQ(first.AnchoredPosition().x, width);
  EXPECT_TRUE(marquee->text2->Object().IsActive());
}

}  // namespace
}  // namespace lumo
