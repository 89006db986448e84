// Draws every character in every pose, and every stage in play and in fever, into two PNG files
// for the artist to look over. It runs only when LUMO_CONTACT_SHEET names a folder.
#include <gtest/gtest.h>

#include "app/lumo_user_data.h"
#include "content/asset_tables.h"
#include "content/content_ids.h"
#include "engine/animation/animator.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/render/camera.h"
#include "gameplay/char_anim_controller.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_character_controller.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_skin_manager.h"
#include "scene/kit/theme.h"
#include "services/character_catalogue.h"
#include "support/song.h"
#include "support/sounds.h"

namespace lumo {
namespace {

constexpr std::array kPoses = {"CharIdle", "Left", "Down", "Up", "Right"};
// One cell of the cast sheet, in pixels. The same numbers size the area cut from each screenshot,
// so a pose is pasted unscaled.
constexpr int kCellWidth = 220, kCellHeight = 270;

// Copies an area of the shot to (toX, toY), taking one pixel from each block of shrink by shrink:
// with shrink 2, target pixel (3, 5) comes from 6 right and 10 down in the area. The target is not
// clipped, so the caller must size the sheet to hold the result.
void Paste(Bitmap& sheet, const Bitmap& shot, PixelRect from, int toX, int toY, int shrink = 1) {
  for (int y = 0; y < from.height / shrink; ++y) {
    for (int x = 0; x < from.width / shrink; ++x) {
      const int sx = from.x + x * shrink, sy = from.y + y * shrink;
      // The area may hang over the edge of the shot when a character stands near a border; the
      // sheet keeps its own colour there.
      if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
      sheet.At(toX + x, toY + y) = shot.At(sx, sy);
    }
  }
}

std::optional<std::filesystem::path> SheetFolder() {
  const char* folder = std::getenv("LUMO_CONTACT_SHEET");
  // An unset and an empty variable both count as no folder, and the test is then skipped.
  if (!folder || !*folder) return {};
  return std::filesystem::absolute(folder);
}

TEST(ContactSheet, DrawsTheCastAndTheStages) {
  const auto folder = SheetFolder();
  if (!folder) GTEST_SKIP() << "set LUMO_CONTACT_SHEET to a folder to draw the sheets";
  const std::filesystem::path bundles = Paths::Streaming() / "characters";
  std::vector<ChartNote> notes;
  // The stages are drawn once the cast has been, with notes falling.
  constexpr double kStagesTime = 10;
  // The player's notes come every quarter second from 10 to 29.75 seconds and go round the lanes;
  // the opponent's follow 0.1 seconds later, two lanes over. The casts rely on the lane keys being
  // numbered from 0 to 3.
  for (int i = 0; i < 80; ++i) {
    const double time = kStagesTime + i * 0.25;
    notes.push_back(Tap(static_cast<LaneKey>(i % 4), time, i % 7 == 0 ? 0.8 : 0));
    notes.push_back(OpponentTap(static_cast<LaneKey>((i + 2) % 4), time + 0.1));
  }
  const auto prepare = [&] {
    // The catalogue fetches from the shipped bundles on disk. Their path is worked out before the
    // song starts, as a song has its own streaming folder.
    LevelManager::Instance()->characterCatalogue->baseUrl = bundles.string();
  };
  Song song(notes, {.autoplay = true, .audio = WavOf(*SteadyClip(0, 60)), .prepare = prepare});
  song.Step(2.5);
  LevelManager& levels = *LevelManager::Instance();

  const auto& members = MemberNames<Characters>();
  Bitmap cast(Size(kCellWidth * kPoses.size(), kCellHeight * members.size()),
              Pixel::From(kit::kDeepNight));
  for (size_t row = 0; row < members.size(); ++row) {
    // The middle characters float over the stage in their own place.
    const bool middle = members[row].find("GF") != std::string_view::npos;
    bool placed = false;
    levels.LoadCharacter(middle ? CharacterType::MiddleCharacter : CharacterType::Enemy,
                         std::string(members[row]), [&](bool done) { placed = done; });
    // Loading answers through the callback, perhaps some frames later, so the song is stepped
    // until it does or five seconds are up. A load that reports failure leaves placed false and
    // ends in this same assertion.
    ASSERT_TRUE(song.StepUntil([&] { return placed; }, 5)) << members[row];
    const CharAnimController& anchors = *levels.charAnimController;
    const auto& anchor = middle ? anchors.m_posMiddleCharacter : anchors.m_posEnemy;
    auto* const enemy = anchor->GetInChildren<TR_CharacterController>();
    // Measured once, ahead of the poses, so that a character's five cells are cut from the same
    // place and can be compared.
    const Vec3 feet = levels.m_mainCam->WorldToScreenPoint(enemy->GetTransform().Position());
    for (size_t column = 0; column < kPoses.size(); ++column) {
      enemy->m_Animator->Play(kPoses[column], 0.3f);
      // A frame has to pass after Play for the new pose to be in the screenshot.
      song.Frame(1.0 / 60);
      const Bitmap shot = song.GetHost().Screenshot();
      const int x = static_cast<int>(feet.x) - kCellWidth / 2;
      // Screen points count y from the bottom and bitmaps from the top, hence the flip. With a
      // shot 960 high and feet at 200, an opponent's cell starts at 960 - 200 - 270 + 30 = 520 and
      // ends at 790, 30 pixels below the feet.
      const int y = shot.height - static_cast<int>(feet.y) - kCellHeight + (middle ? 150 : 30);
      Paste(cast, shot, {x, y, kCellWidth, kCellHeight}, column * kCellWidth, row * kCellHeight);
    }
  }
  EXPECT_TRUE(files::Write(*folder / "cast.png", cast.EncodePng()));

  // Steps to one second past the first note: from a clock of 7 this is a step of 4. The cast has
  // to be finished before that moment.
  song.Step(kStagesTime + 1 - Song::Clock());
  const auto& stages = MemberNames<Backgrounds>();
  const Bitmap first = song.GetHost().Screenshot();
  EXPECT_TRUE(files::Write(*folder / "play.png", first.EncodePng()));
  const int width = first.width / 2, height = first.height / 2;
  // Shots at half size, one column for each stage, with normal play in the upper row and fever in
  // the lower.
  Bitmap sheet(Size(width * stages.size(), height * 2));
  for (size_t column = 0; column < stages.size(); ++column) {
    levels.SetBackground(std::string(stages[column]));
    // Each stage wears one of the arrow skins, in turn.
    const auto& arrows = MemberNames<Arrows>();
    // The remainder starts the skins over when they run out: with three skins, column 3 wears skin
    // 0 again. The record and the manager are set together so that both name the same skin.
    Song::Record().currentArrowSkinID = arrows[column % arrows.size()];
    TR_SkinManager::Instance()->SetArrowSkin(Song::Record().currentArrowSkinID);
    for (int fever : {0, 1}) {
      if (fever) TR_EffectController::Instance()->SetFeverModeOn();
      // Notes already falling keep the skin they were given.
      song.Step(fever ? 0.6 : 3.2);
      const Bitmap shot = song.GetHost().Screenshot();
      Paste(sheet, shot, {0, 0, first.width, first.height}, column * width, fever * height, 2);
      const std::string name = fmt::format("{}{}.png", stages[column], fever ? "_fever" : "");
      EXPECT_TRUE(files::Write(*folder / name, shot.EncodePng()));
    }
    // Switched off before the next stage, whose first shot has to show normal play.
    TR_EffectController::Instance()->SetFeverModeOff();
  }
  EXPECT_TRUE(files::Write(*folder / "stages.png", sheet.EncodePng()));
}

}  // namespace
}  // namespace lumo
