// Builders that turn a game moment into one event of the shared vocabulary and send it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/game_analytic_constants.h"

namespace lumo {

/// What the song events say of a song. Placement, tab and mode are the gameplay's current ones.
struct SongLog {
  std::string screen_id, song_id, song_name, type_song, item_source, song_difficulty, unique;
  int64_t level = 0;
  /// Sent as the names GetUnlockType2 and GetUnlockType give.
  int32_t songType = 0, unlock = 0;
  int32_t song_session_count = 0;
  /// The song data id, sent as "no" when there is one.
  std::optional<int32_t> no;
};

/// What the end of a song adds.
struct SongEndLog {
  float time_play = 0;
  bool full_combo = false;
  int32_t star = 0, count_hitline = 0, count_miss = 0, count_slash = 0, total_hitline = 0;
};

/// Each builds a new map in the order of its event and sends it through the façade to the app
/// platform. Main thread only.
struct GameAnalyticEvents {
  static void LogSongStart(const SongLog& song);
  static void LogSongPlay(const SongLog& song);
  static void LogSongClick(const SongLog& song);
  static void LogSongEnd(const SongLog& song, const SongEndLog& end);
  static void LogGameModeClick(const SongLog& song);
  static void LogSongAP(const SongLog& song, float responseTime);
  /// Sent to the app platform, then to the attribution service.
  static void LogRewardedVideoSuccess(const std::string& songName, const std::string& rvType);
  static void LogLoadingResult(GameAnalyticConstants::LoadingType type, const std::string& songId,
                               float time, const std::string& result, const std::string& errorId);
  static void LogSongReplay(const SongLog& song);
  static void LogSongImpression(const SongLog& song);
  static void LogSongSuggestClick(const SongLog& song);
  static void LogSongSuggestShow(const SongLog& song);
  static void LogSongSearchOpen();
  static void LogSongSearchSelect(const std::string& textInput, bool foundSong,
                                  const std::string& songId);
  static void LogSongContinueImpression(const SongLog& song);
  static void LogSongPlayAllStar(const std::string& songName, float timePlay);
  static void LogOpenShop(const std::string& place, int64_t songId, int64_t bladeId, int64_t mcId);
  static void LogSelectItem(const std::string& place, int64_t songId, int64_t bladeId,
                            int64_t mcId);
  static void LogShopItemUnlock(const std::string& place, int64_t songId, int64_t bladeId,
                                int64_t mcId, const std::string& unlockType,
                                const std::string& unlockProgress);
  static void LogEquipItem(const std::string& place, int64_t songId, int64_t bladeId, int64_t mcId);
  static void LogCloseShop(const std::string& place, int64_t songId, int64_t bladeId, int64_t mcId);
  static void LogVariant_C_of_ABTest_Endless(int32_t songId, const std::string& modeSelect);
  static void LogBladeOffer(int64_t offerId, int64_t bladeIdUsing, int64_t songId,
                            int64_t bladeIdOffer);
  static void LogBladeOfferAction(int64_t offerId, int64_t bladeIdUsing, int64_t songId,
                                  int64_t bladeIdOffer, const std::string& select);
  static void LogAccountLogin(const std::string& fbId, const std::string& deviceId,
                              const std::string& loginStatus);
  static void LogAccountLoginConflict(const std::string& fbId, const std::string& deviceId);
  static void LogAccountLoginConflictSelect(const std::string& fbId, const std::string& deviceId,
                                            const std::string& select);
  static void LogLeaderboardOpen(int64_t songId, const std::string& loginStatus,
                                 int32_t currentScore, float percentComplete);
  static void LogLeaderboardSelect(int64_t songId, int32_t rankFriend, int32_t rankAll,
                                   int32_t currentScore, float percentComplete,
                                   const std::string& tabSelect);
  static void LogSongOfferOpen();
  static void LogSongOfferClick();
  static void LogSongOfferCancel();
  static void LogNewSongStart(const std::string& lastSongName, float lastSongDuration,
                              const std::string& songName, const std::string& placement,
                              const std::string& songType, const std::string& difficulty,
                              const std::string& songMode);
  static void LogButtonClick(const std::string& tab);
  static void LogSeeMoreClick(const std::string& category);
  static void LogBackClick(const std::string& itemSource);
  static void LogArtistClick(const std::string& location);
  static void LogImpression(const std::string& tab);
  static void LogGenresClick(const std::string& location);
  static void LogMEStart(const MEStartLogData& data);
  static void LogMEResult(const MEResultLogData& data);
  static void LogSumAdsEvent() {}
  static void UpdateUserProperty() {}
};

}  // namespace lumo
