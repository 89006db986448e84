/*
 * Checks that the ids in the character, stage and arrow lists and in the skin table lead to real
 * art. The first test plays five poses on each character and compares where its drawn parts stand,
 * the second walks the skin, stage and arrow tables, and the third plays a short song against two
 * opponents whose bundles it copies into the song's own streaming folder. The tables are reached
 * through manager instances, so each test starts a Launch or a Song before it reads them.
 */
#include <gmock/gmock.h>

#include "content/asset_tables.h"
#include "content/config_manager.h"
#include "content/content_ids.h"
#include "content/tables/character_tables.h"
#include "content/tables/level_table.h"
#include "content/tables/skin_table.h"
#include "engine/animation/animator.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/zip.h"
#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/character_rig.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_character_controller.h"
#include "gameplay/tr_skin_manager.h"
#include "gameplay/tr_vsync_anim.h"
#include "support/launch.h"
#include "support/song.h"

namespace lumo {
namespace {

constexpr std::array kPoses = {"CharIdle", "Left", "Down", "Up", "Right"};

/// A built-in character, or else the catalogue's bundle that ships in the streaming folder.
Template LoadShipped(const std::string& id) {
  if (Template character = LevelManager::LoadBuiltInCharacter(id)) return character;
  const std::string key = LevelManager::Instance()->characterConfig->GetCharacterAssetKey(id);
  const auto bytes = files::Read(Paths::Streaming() / "characters" / (key + ".zip"));
  // An empty key or an unreadable file both give an empty Template, which the caller's ASSERT_TRUE
  // turns into a failure under that id.
  if (key.empty() || !bytes) return {};
  return character_rig::LoadBundle(key, ZipArchive(*bytes));
}

/// Where every drawn part of a character stands, a little way into a pose.
std::vector<float> Posture(Launch& game, SceneObject& character, const char* pose) {
  character.Get<Animator>()->Play(pose, 0.3f);
  // The step comes after Play so that the matrices are read with the pose under way.
  game.Step(1);
  std::vector<float> posture;
  for (const SpriteRenderer* part : character.GetAllInChildren<SpriteRenderer>(false)) {
    const Mat4& matrix = part->GetTransform().Matrix();
    // Columns 0 and 1 hold the part's turn and scale in the plane and column 3 its position, so
    // each part adds six numbers and depth is left out. Rounding to thousandths, 0.12345 to 0.123,
    // drops differences too small to see.
    for (int column : {0, 1, 3}) {
      for (int row : {0, 1}) posture.push_back(std::round(matrix[column][row] * 1000) / 1000);
    }
  }
  return posture;
}

TEST(Cast, EveryCharacterHasArtAndFiveDistinctPoses) {
  TempDir folder;
  Launch game(folder);
  const CharacterConfigCollection& table = *LevelManager::Instance()->characterConfig;
  for (std::string_view member : MemberNames<Characters>()) {
    const std::string id(member);
    SCOPED_TRACE(id);
    ASSERT_TRUE(table.GetCharacterAvatar(id));
    ASSERT_TRUE(table.GetCharacterIcon(id));
    const Template character = LoadShipped(id);
    ASSERT_TRUE(character);

    // All five poses are played on this one copy, so a difference between postures comes from the
    // pose and not from the instance.
    SceneObject& copy = character.Instantiate(&Scene::Current().AddRoot("Stage"));
    ASSERT_TRUE(copy.Get<TR_CharacterController>());
    std::vector<std::vector<float>> postures;
    for (const char* pose : kPoses) postures.push_back(Posture(game, copy, pose));
    // Starting b just after a compares each pair once: five poses make ten comparisons.
    for (size_t a = 0; a < postures.size(); ++a) {
      for (size_t b = a + 1; b < postures.size(); ++b)
        EXPECT_NE(postures[a], postures[b]) << kPoses[a] << " looks like " << kPoses[b];
    }
    copy.Destroy();
  }
}

TEST(Cast, EverySkinStageAndArrowSetResolves) {
  TempDir folder;
  Launch game(folder);
  for (const SkinDataData& skin : *ConfigManager::Require<SkinDataCollection>().records) {
    SCOPED_TRACE(skin.SkinID);
    if (skin.GetSkinType() == TypeOfSkin::Arrow) {
      EXPECT_TRUE(TR_SkinManager::Instance()->m_skinArrowDataConfig->GetSkinBySkinID(skin.SkinID));
    } else {
      // The shop's previews show built-in characters only.
      EXPECT_TRUE(LevelManager::LoadBuiltInCharacter(skin.SkinID));
    }
  }

  const BackgroundConfigCollection& stages = *LevelManager::Instance()->backgroundConfig;
  for (std::string_view member : MemberNames<Backgrounds>()) {
    SCOPED_TRACE(member);
    const BackgroundConfig* stage = stages.GetBackgroundByBackgroundID(member);
    // A missing stage ends the test here, before its sprite is read through the pointer.
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->backgroundSprite);
  }

  for (std::string_view member : MemberNames<Arrows>()) {
    SCOPED_TRACE(member);
    const SkinArrowConfig* arrows =
        TR_SkinManager::Instance()->m_skinArrowDataConfig->GetSkinBySkinID(member);
    ASSERT_TRUE(arrows);
    // The counts are exact. The loop below then looks for null entries in all six lists: the four
    // directions, the notes and the tails.
    EXPECT_EQ(arrows->notes.size(), 8);
    EXPECT_EQ(arrows->tails.size(), 6);
    for (const auto* sprites : {&arrows->arrowLeft, &arrows->arrowDown, &arrows->arrowUp,
                                &arrows->arrowRight, &arrows->notes, &arrows->tails}) {
      EXPECT_THAT(*sprites, testing::Each(testing::NotNull()));
    }
  }
}

TEST(Cast, ThreadedTheShippedCatalogueOpponentsComeFromTheStreamingFolder) {
  // Taken before the song starts, because inside prepare the same call answers with the song's own
  // folder.
  const std::filesystem::path shipped = Paths::Streaming() / "characters";
  for (const char* id : {"Catfish", "Spider"}) {
    SCOPED_TRACE(id);
    const auto prepare = [&] {
      // The song's own streaming folder holds only its files: the bundles join them there.
      for (const auto& bundle : std::filesystem::directory_iterator(shipped)) {
        // A failed assertion leaves only the lambda, not the test around it.
        ASSERT_TRUE(files::Write(Paths::Streaming() / "characters" / bundle.path().filename(),
                                 *files::Read(bundle.path())));
      }
      // The table hands out its tutorial level as const, so the cast is needed to name another
      // opponent in it.
      const_cast<LevelDataVXLData&>(
          ConfigManager::Require<LevelDataVXLCollection>().GetTutorialLevel())
          .EnemyId = id;
    };
    Song song({OpponentTap(LaneKey::Left, 0.5)}, {.prepare = prepare});
    song.RunTo(1);
    ASSERT_TRUE(TR_VsyncAnim::Instance()->Enemy());
    // The object is expected to carry the asset key as its name, so a match shows that this bundle
    // was loaded and not another character in its place.
    EXPECT_EQ(TR_VsyncAnim::Instance()->Enemy()->Object().Name(),
              LevelManager::Instance()->characterConfig->GetCharacterAssetKey(id));
  }
}

}  // namespace
}  // namespace lumo
