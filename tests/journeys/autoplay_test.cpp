/*
 * Plays one player through the autoplay offer across two runs of the game. The first run answers a
 * due offer twice: asking for the video brings up a notice and leaves the offer open, then
 * declining starts the song. The second run relies on that same song now counting as played, so
 * the order of the two halves matters.
 */
#include <gmock/gmock.h>

#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/config_manager.h"
#include "content/tables/level_table.h"
#include "engine/host/input_feed.h"
#include "engine/object/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/level_manager.h"
#include "screens/tr_autoplay_popup.h"
#include "screens/ui_generic_popup.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

constexpr int kFirstSpark = 1002;

// The popup host is checked first, so this answers false when there is no host yet instead of
// dereferencing null.
bool OfferShown() {
  const Ref<UIGenericPopup> host = UIGenericPopup::Instance;
  return host && host->AutoplayPopup()->Object().IsActive();
}

TEST(Autoplay, TheDueOfferWaitsForAnAnswerAndADeclineStartsTheSongWithoutAutoplay) {
  Song song({Tap(LaneKey::Left, 1)}, {.fps = 20,
                                      .prepare =
                                          [] {
                                            Song::Record().isFirstTimePlay = false;
                                            LevelManager& levels = *LevelManager::Instance();
                                            // Set on the running LevelManager, not on the saved
                                            // record, which is why the relaunch further down finds
                                            // 0 again.
                                            levels.AutoplayIndex = 2;
                                            levels.enableAutoPlay = true;
                                          },
                                      .start = false});
  ASSERT_TRUE(song.ReachMenu());
  song.Step(1);
  song.PressOnCard("Lantern Walk", "EditorBinding_PlayBtn");
  song.Step(1);
  ASSERT_TRUE(OfferShown());
  EXPECT_TRUE(Song::IsShown(GUI_UIMainMenuHandler));

  // No video to be had: the notice, and the offer stays for a decline.
  song.Click("EditorBinding_OnAutoplayButton");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIDialogHandler); }, 2));
  song.Step(1);
  EXPECT_TRUE(Song::Shows("No ads available, please try again later!"));
  song.Click("EditorBinding_OK");
  EXPECT_TRUE(OfferShown());
  EXPECT_FALSE(Song::IsShown(GUI_UIGameplayHandler));

  song.Click("EditorBinding_OnNoThanksButton");
  song.Start();
  EXPECT_FALSE(OfferShown());
  const LevelManager& levels = *LevelManager::Instance();
  // It was switched on in the preparation, so false here shows that declining cleared it.
  EXPECT_FALSE(levels.enableAutoPlay);
  EXPECT_EQ(levels.AutoplayIndex, 2);
  EXPECT_EQ(levels.currentLevelDetail->levelData->LevelDataID, kFirstSpark);

  // The count starts again with the run, but a played song is offered autoplay every time.
  song.Relaunch();
  ASSERT_TRUE(song.ReachMenu());
  EXPECT_TRUE(Song::Record().IsPlayedLevel(
      ConfigManager::Require<LevelDataVXLCollection>().GetLevelDataByLevelDataID(kFirstSpark)));
  EXPECT_EQ(LevelManager::Instance()->AutoplayIndex, 0);
  // A second passes with no press, showing that the offer waits for the play button and does not
  // open with the menu.
  song.Step(1);
  EXPECT_FALSE(OfferShown());
  song.PressOnCard("Lantern Walk", "EditorBinding_PlayBtn");
  song.Step(1);
  EXPECT_TRUE(OfferShown());
  EXPECT_FALSE(Song::IsShown(GUI_UIGameplayHandler));
}

}  // namespace
}  // namespace lumo
