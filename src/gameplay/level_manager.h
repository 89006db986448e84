// Owns the choice of level: the catalogue, the selection, and the loading of what it needs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/singleton_mono.h"
#include "content/asset_tables.h"
#include "content/chart/level_data.h"
#include "engine/object/template.h"
#include "gameplay/current_level_detail.h"

namespace lumo {

class Camera;
class CharAnimController;
class CharacterCatalogue;
class GamePlayUtilities;
class LevelGenerator;
class SpriteRenderer;

class LevelManager : public SingletonMono<LevelManager> {
 public:
  using CurrentLevelDetail = lumo::CurrentLevelDetail;
  using DoneCallback = std::function<void(bool)>;

  static constexpr int AUTOPLAY_TRIGGER_COUNT = 2;

  Ref<LevelGenerator> levelGenerator;
  std::shared_ptr<const CharacterConfigCollection> characterConfig;
  std::shared_ptr<const EveryoneSingsItLevelIconCollection> everyoneSingsItLevelIconConfig;
  std::shared_ptr<const BackgroundConfigCollection> backgroundConfig;
  Ref<CharAnimController> charAnimController;
  Ref<CharacterCatalogue> characterCatalogue;
  Ref<SpriteRenderer> currentBG;
  Ref<Camera> m_mainCam, m_gameplayCam, m_skinBFCam, m_skinGFCam, m_enemyCam;

  const std::shared_ptr<CurrentLevelDetail> currentLevelDetail =
      std::make_shared<CurrentLevelDetail>();
  /// The playable levels, in table order.
  LevelList allLevels;
  /// The real time at which start-up loading began.
  double AOADelayTime = 0;
  /// Level starts counted towards the autoplay offer.
  float AutoplayIndex = 0;
  bool enableUnlockSongs = false, enableAutoPlay = false, enableNoAds = false;
  /// The app versions in which music rights are checked and interstitials reduced: the remote
  /// list as it stood when the catalogue was built.
  std::vector<std::string> m_remoteConfigVersionsCheck;
  int64_t currentMoneyEarned = 0;
  float currentSongtime = 0, maxScoreLevel = 0;
  std::vector<LevelData::ParamData> allParamData;
  std::string currentTabID;
  Vec2 currentMainTabPos{0};

  // The catalogue and the selection.

  void OnFirstLoadingDone();
  /// Whether the time set aside at launch for the app-open ad is over.
  bool IsAppOpenWindowOver() const;
  /// Fetches, in the background, a few songs that the player has never downloaded.
  void OnLoadNextSongFirstInGame();
  /// `level` is a row of the level table. An id left empty is taken from the level.
  void LoadSelectedLevel(const LevelDataVXLData& level, PlayMode playMode, bool isTutorialLevel,
                         std::string playerID = {}, std::string enemyID = {},
                         std::string midID = {});
  void ShowTutorial();
  void StartLevel();
  /// An unknown background keeps the current one.
  void SetBackground(const std::string& backgroundID);
  /// The cameras of play, or else those of the previews.
  void ActiveCameraInGame(bool active);

  bool IsAutoplayReady() const { return AutoplayIndex >= AUTOPLAY_TRIGGER_COUNT; }
  bool IsBattle() const { return currentLevelDetail->playMode == PlayMode::PvPMode; }
  /// How fast animations run to keep the selected song's beat.
  float AnimationSpeed() const;

  SpritePtr LoadCharacterAvatar(const std::string& id) const {
    return characterConfig->GetCharacterAvatar(id);
  }
  Template LoadCharacterIcon(const std::string& id) const {
    return characterConfig->GetCharacterIcon(id);
  }
  SpritePtr LoadEveryoneSingsItLeftIcon(int songId) const {
    return everyoneSingsItLevelIconConfig->GetIconLeft(songId);
  }
  SpritePtr LoadEveryoneSingsItRightIcon(int songId) const {
    return everyoneSingsItLevelIconConfig->GetIconRight(songId);
  }

  // Loading. An id that is empty or "null" means no character.

  void LoadJsonData(DoneCallback onDone);
  void LoadAudioClip(DoneCallback onDone);
  /// Takes the end time and the best score from the loaded chart.
  void ReadChartTotals();
  /// Lists the characters that the chart's events name.
  void OnLoadParam();
  const std::vector<std::string>& ListEveryoneSingsItCharId() const {
    return m_listEveryoneSingsItCharId;
  }
  void DownloadParamCharacterData(const std::string& id, DoneCallback onDone);
  void LoadCharacterInBackground(const std::string& id);
  /// If a character cannot be had, the player is told and the callback never runs.
  void LoadAllCharacters(const std::string& playerID, const std::string& enemyID,
                         const std::string& midID, DoneCallback onDone);
  void LoadCharacter(CharacterType type, const std::string& id, DoneCallback onDone);
  /// How levels and charts name the player's and the middle character's defaults.
  static constexpr const char *kDefaultPlayerID = "BF", *kDefaultMidID = "GF";
  /// The skin that the player wears, for the player's or the middle character's default; any other
  /// id as it is.
  static std::string WornCharacterId(CharacterType type, const std::string& id);
  /// From the build, or else from the remote catalogue. The template is empty if neither has it.
  void DownloadCharacter(const std::string& id, std::function<void(Template)> onDone);
  static Template LoadBuiltInCharacter(const std::string& id);
  /// Leaves a level that could not be loaded.
  void ButtonOkDialogOnClick();

  // The gates through which screens ask for ads.

  /// False with the no-ads switch, or on an app version that is listed for fewer interstitials.
  bool IsInterstitialAllowed() const;

  /// `i_callback` runs once the ad is over, or at once if there is none.
  void ShowInterstitial(const std::string& i_location, Action i_callback = {},
                        const LevelDataVXLData* i_levelData = nullptr);
  /// Without a video the player is told so, and `i_callback` does not run.
  void ShowRewardedVideo(DoneCallback i_callback);

 private:
  void BuildCatalogue();
  /// Whether remote configuration lists the running app version.
  bool IsListedVersion() const;
  Routine OpenMainMenu();
  void LoadTutorial();
  void ShowLoadingScreen(const LevelDataVXLData& level, PlayMode playMode, std::string playerID,
                         std::string enemyID, std::string midID);
  void PlaceCharacter(CharacterType type, const Template& character);
  /// A loader whose results are used only while that song is the selected one.
  GamePlayUtilities LoaderFor(const SongDataVXLData& song) const;
  void DownloadChart(const GamePlayUtilities& loader, const SongDataVXLData& song, int retries,
                     DoneCallback onDone);
  void DownloadAudio(const GamePlayUtilities& loader, const SongDataVXLData& song, int retries,
                     DoneCallback onDone);
  struct Prefetch;
  /// Starts the next songs of the list while places are left.
  void PrefetchMore(const std::shared_ptr<Prefetch>& prefetch);
  /// Fills the cache with a song's chart and audio, and records it as fetched once both have come.
  /// `onDone` learns whether both did.
  void PrefetchSong(const SongDataVXLData& song, DoneCallback onDone);

  std::vector<std::string> m_listEveryoneSingsItCharId;
  int m_maxRetryLoadData = 2;
  int m_maxNumLoadNextSong = 5;
  std::vector<std::string> m_listCharID;
};

}  // namespace lumo
