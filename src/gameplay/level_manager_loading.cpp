/*
 * Fetches what a level needs, its chart, audio and characters, and fills the cache with songs not
 * yet fetched. For the selected song, the loader from LoaderFor checks that the selection has not
 * moved on; the prefetch uses one that only caches. Characters come from the build if it has them,
 * otherwise through the character catalogue, and end in PlaceCharacter, which hands them to the
 * animation. The chart must be loaded before the audio, and before ReadChartTotals.
 */
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "content/config_manager.h"
#include "content/game_play_utilities.h"
#include "content/tables/character_tables.h"
#include "content/tables/song_table.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "gameplay/char_anim_controller.h"
#include "gameplay/character_rig.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_generator.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "gameplay/tr_vsync_anim.h"
#include "screens/ui_dialog.h"
#include "services/character_catalogue.h"

namespace lumo {
namespace {

constexpr int kLevelRetries = 3;

bool NamesNobody(std::string_view id) { return id.empty() || id == "null"; }

/// Whether it was added.
bool AddOnce(std::vector<std::string>& ids, const std::string& id) {
  if (NamesNobody(id) || std::ranges::find(ids, id) != ids.end()) return false;
  ids.push_back(id);
  return true;
}

}  // namespace

/// One launch's walk down the songs never fetched.
struct LevelManager::Prefetch {
  struct Song {
    SongDataVXLData row;
    /// Of all its levels.
    std::vector<std::string> characterIds;
  };
  std::vector<Song> songs;
  // Only moves forward, so no song is started twice in one walk.
  size_t next = 0;
  /// A song under way or arrived holds one; a song that fails gives its place back.
  int places;
};

GamePlayUtilities LevelManager::LoaderFor(const SongDataVXLData& song) const {
  // Evaluated whenever the loader asks, not once: if song 12 was requested and song 15 is selected
  // since, it answers false. It shares ownership of the selection, so it can be asked at any time.
  return {[detail = currentLevelDetail, id = song.SongDataID] {
    return detail->GetSongData() && detail->GetSongData()->SongDataID == id;
  }};
}

void LevelManager::DownloadChart(const GamePlayUtilities& loader, const SongDataVXLData& song,
                                 int retries, DoneCallback onDone) {
  LevelData::RequestData request;
  request.configPath = song.LinkJson;
  request.version = song.Version;
  request.ID = song.SongDataID;
  loader.DownloadLevelData(request, levelGenerator, TiedTo(this, std::move(onDone)), retries);
}

void LevelManager::DownloadAudio(const GamePlayUtilities& loader, const SongDataVXLData& song,
                                 int retries, DoneCallback onDone) {
  loader.DownloadSongMP3(song, false, TiedTo(this, std::move(onDone)), retries);
}

void LevelManager::LoadJsonData(DoneCallback onDone) {
  const SongDataVXLData* song = currentLevelDetail->GetSongData();
  if (!song) return onDone(false);
  DownloadChart(LoaderFor(*song), *song, kLevelRetries, std::move(onDone));
}

void LevelManager::LoadAudioClip(DoneCallback onDone) {
  const SongDataVXLData* song = currentLevelDetail->GetSongData();
  if (!song) return onDone(false);
  // The chart has come before the audio is asked for, so the song is whole once this has come.
  DownloadAudio(LoaderFor(*song), *song, kLevelRetries,
                [onDone = std::move(onDone), id = song->SongDataID](bool loaded) {
                  // Only the id is kept for this answer, since the selection may have changed by
                  // the time it comes.
                  onDone(loaded);
                  if (loaded) TSystem::instance()->lumoUserData->SetSongDownLoadedFirstInGame(id);
                });
}

void LevelManager::ReadChartTotals() {
  // Needs a chart in the generator, so call this only after LoadJsonData has reported success.
  currentSongtime = levelGenerator->levelData->endOfSongTime;
  maxScoreLevel = levelGenerator->levelData->maxScoreLevel;
}

void LevelManager::OnLoadNextSongFirstInGame() {
  if (m_maxNumLoadNextSong <= 0) return;
  LevelList levels = LevelDataVXLCollection::GetAllExcludeWeekModeLevels(allLevels);
  // Brings the levels of one song side by side, which the grouping below relies on; being stable,
  // it keeps their catalogue order within the song.
  std::ranges::stable_sort(levels, {}, &LevelDataVXLData::SongDataID);
  const std::vector<int> fetched =
      TSystem::instance()->lumoUserData->GetSongDownLoadedFirstInGame();

  // Songs are counted, not levels: the levels of one song, side by side in this order, are fetched
  // once and bring their characters together.
  auto prefetch = std::make_shared<Prefetch>(Prefetch{.places = m_maxNumLoadNextSong});
  for (const LevelDataVXLData* level : levels) {
    const int song = level->SongDataID;
    if (std::ranges::count(fetched, song)) continue;
    // After the sort, comparing with the last entry is enough to find a new song: levels of songs
    // 3, 3 and 5 make two entries, the first with the character ids of both its levels.
    if (prefetch->songs.empty() || prefetch->songs.back().row.SongDataID != song)
      prefetch->songs.push_back({.row = level->GetSongData()});
    for (const std::string& id : {level->PlayerId, level->EnemyId, level->MidId})
      prefetch->songs.back().characterIds.push_back(id);
  }
  PrefetchMore(prefetch);
}

void LevelManager::PrefetchMore(const std::shared_ptr<Prefetch>& prefetch) {
  // With 5 places and 8 songs, five start at once. If one of them then fails, the places go from 0
  // to 1, the sixth song starts, and they are back at 0.
  for (; prefetch->places > 0 && prefetch->next < prefetch->songs.size(); --prefetch->places) {
    const Prefetch::Song& song = prefetch->songs[prefetch->next++];
    // `m_listCharID` belongs to the manager, not to the walk, so a character shared by several
    // songs is requested here once.
    for (const std::string& id : song.characterIds)
      if (AddOnce(m_listCharID, id)) LoadCharacterInBackground(id);
    // A song that fails leaves its place to the next one, so that broken links cannot keep the
    // rest of the catalogue from ever being fetched.
    PrefetchSong(song.row, [this, prefetch](bool whole) {
      // A song that came whole keeps its place, which limits the songs gained in one walk to
      // `m_maxNumLoadNextSong`.
      if (whole) return;
      ++prefetch->places;
      PrefetchMore(prefetch);
    });
  }
}

void LevelManager::PrefetchSong(const SongDataVXLData& song, DoneCallback onDone) {
  // This test always says no, so the files are fetched without replacing the chart or audio in
  // use.
  const GamePlayUtilities cacheOnly{[] { return false; }};
  // Shared by the two copies of `onAnswer`, one for the chart and one for the audio, which may
  // answer in either order.
  struct Outcome {
    int answersLeft = 2;
    bool whole = true;
  };
  const auto onAnswer = [outcome = std::make_shared<Outcome>(), id = song.SongDataID,
                         onDone = std::move(onDone)](bool loaded) {
    // A failure sticks: chart false, then audio true leaves `whole` false, so the song is not
    // recorded and `onDone` hears false, once.
    outcome->whole = outcome->whole && loaded;
    if (--outcome->answersLeft > 0) return;
    if (outcome->whole) TSystem::instance()->lumoUserData->SetSongDownLoadedFirstInGame(id);
    onDone(outcome->whole);
  };
  DownloadChart(cacheOnly, song, m_maxRetryLoadData, onAnswer);
  DownloadAudio(cacheOnly, song, m_maxRetryLoadData, onAnswer);
}

void LevelManager::OnLoadParam() {
  m_listEveryoneSingsItCharId.clear();
  for (const LevelData::ParamData& event : allParamData) {
    for (const std::string_view piece : text::Split(event.param, '-')) {
      std::string id(piece);
      // Taking "p:A-e:B-x" as an example, the pieces are "p:A", "e:B" and "x". The first two lose
      // their marks and add A and B; "x" is unchanged, so it names no character and is skipped.
      for (const char* mark : {"p:", "e:", "m:"}) id = text::Replace(id, mark, "");
      if (id != piece) AddOnce(m_listEveryoneSingsItCharId, id);
    }
  }
}

void LevelManager::DownloadParamCharacterData(const std::string& id, DoneCallback onDone) {
  // For "null" the callback does not run, nor for an empty id, which DownloadCharacter drops. A
  // caller that counts answers must leave such ids out.
  if (id != "null")
    DownloadCharacter(id, [onDone](const Template& character) { onDone(!!character); });
}

void LevelManager::LoadCharacterInBackground(const std::string& id) {
  DownloadCharacter(id, [](const Template&) {});
}

Template LevelManager::LoadBuiltInCharacter(const std::string& id) {
  const std::string name = ConfigManager::Require<LocalCharDataCollection>().GetTemplateName(id);
  if (name.empty()) return {};
  // Kept, so that a change of singers in mid-song reads no file.
  Template& character = PerRun<std::map<std::string, Template>>()[name];
  // An empty entry means not loaded yet, or that the last attempt gave nothing, so it is tried
  // again at the next request.
  if (!character) character = character_rig::LoadBuiltIn(name);
  return character;
}

void LevelManager::DownloadCharacter(const std::string& id, std::function<void(Template)> onDone) {
  if (id.empty()) return;
  // A built-in character is answered before this method returns, so callers must have their state
  // ready before they call.
  if (const Template character = LoadBuiltInCharacter(id)) return onDone(character);

  const std::string key = characterConfig->GetCharacterAssetKey(id);
  characterCatalogue->Load(
      key, TiedTo(this, [this, key, onDone](const CharacterCatalogue::Bundle& bundle) {
        const Template character = bundle ? character_rig::LoadBundle(key, *bundle) : Template();
        // Whether no bundle came or no character could be made from it, the catalogue is told to
        // forget the key, and the caller gets an empty template.
        if (!character) characterCatalogue->Forget(key);
        onDone(character);
      }));
}

void LevelManager::LoadAllCharacters(const std::string& playerID, const std::string& enemyID,
                                     const std::string& midID, DoneCallback onDone) {
  // The three copies share one counter. A slot that names nobody counts down at once, from 3 to 2
  // say; a slot that fails never counts, so the counter cannot reach 0.
  const auto onPlaced = [onDone, left = std::make_shared<int>(3)](bool) {
    if (--*left == 0) onDone(true);
  };
  LoadCharacter(CharacterType::Player, playerID, onPlaced);
  LoadCharacter(CharacterType::Enemy, enemyID, onPlaced);
  LoadCharacter(CharacterType::MiddleCharacter, midID, onPlaced);
}

void LevelManager::LoadCharacter(CharacterType type, const std::string& id, DoneCallback onDone) {
  if (NamesNobody(id)) {
    // An empty slot is placed as well, with an empty template, so the animation is set up for all
    // three types.
    PlaceCharacter(type, {});
    return onDone(true);
  }
  DownloadCharacter(id, [this, type, id, onDone](const Template& character) {
    if (character) {
      PlaceCharacter(type, character);
      return onDone(true);
    }
    const Action leave = TiedTo(this, [this] { ButtonOkDialogOnClick(); });
    UIDialog::Open(DialogType::OK, "Error", "Failed to download " + id, leave, leave, leave);
  });
}

std::string LevelManager::WornCharacterId(CharacterType type, const std::string& id) {
  const LumoUserData& record = *TSystem::instance()->lumoUserData;
  // The type matters as well as the id: "BF" as the player becomes the worn skin, but "BF" as an
  // enemy stays "BF".
  if (type == CharacterType::Player && id == kDefaultPlayerID) return record.currentBFSkinID;
  if (type == CharacterType::MiddleCharacter && id == kDefaultMidID) return record.currentGFSkinID;
  return id;
}

void LevelManager::PlaceCharacter(CharacterType type, const Template& character) {
  TR_VsyncAnim& animation = *TR_VsyncAnim::Instance();
  animation.InitCharacterAnimation(type, charAnimController->CreateCharacter(type, character));
  // A character can arrive while the game is paused; without this, its new animation would run
  // during the pause.
  if (Gameplay::Instance()->player->GetPlayerState() == Player::PlayerState::Paused)
    animation.PauseAnim();
}

void LevelManager::ButtonOkDialogOnClick() {
  GUIManager& screens = *GUIManager::instance();
  // Loading can fail behind either screen, so each is closed if it is showing, before the game is
  // sent home.
  for (const int screen : {GUIName::GUI_UIGameplayHandler, GUIName::GUI_UILoadingHandler}) {
    if (screens.IsShowed(screen)) screens.HideGUI(screen);
  }
  Gameplay::Instance()->OnHomeButton();
}

}  // namespace lumo
