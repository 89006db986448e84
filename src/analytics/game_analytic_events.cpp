#include "analytics/game_analytic_events.h"

#include "analytics/analytic_service.h"
#include "analytics/event_params.h"
#include "engine/host/application.h"
#include "engine/io/network.h"
#include "gameplay/game_play_constant.h"

namespace lumo {
namespace {

using C = GameAnalyticConstants;

void Send(const std::string& name, EventParams params,
          ANALYTIC_MODULE type = ANALYTIC_MODULE::FIREBASE) {
  if (const auto analytics = AnalyticService::Instance()) analytics->LogEvent(name, params, type);
}

std::string Placement() { return std::string(NameOf(GamePlayConstant::songStartPlacementCur)); }
std::string Mode() { return std::string(NameOf(GamePlayConstant::songModeCur)); }
std::string Tab() { return GamePlayConstant::selectedTabName; }

void AddNo(EventParams& params, const SongLog& song) {
  if (song.no) params.Set(C::SL2_PARA_NO, *song.no);
}

/// The head that the song-start family shares: up to the song type, with level as given.
EventParams SongHead(const SongLog& song, EventValue level) {
  return {{C::SL2_PARA_SCREEN_ID, song.screen_id},
          {C::SL2_PARA_SONG_ID, song.song_id},
          {C::SL2_PARA_SONG_NAME, song.song_name},
          {C::SL2_PARA_TYPE_SONG, song.type_song},
          {C::SL2_PARA_LEVEL, std::move(level)},
          {C::SL2_PARA_ITEM_SOURCE, song.item_source},
          {C::KEY_SONG_DIFFICULTY, song.song_difficulty},
          {C::KEY_SONG_PLACEMENT, Placement()},
          {C::KEY_UNLOCK_TYPE, C::GetUnlockType2(song.songType)},
          {C::KEY_SONG_TAB, Tab()}};
}

EventParams SongStartParams(const SongLog& song, EventValue level) {
  EventParams params = SongHead(song, std::move(level));
  params.Set(C::KEY_SESSION_COUNT, song.song_session_count);
  params.Set(C::KEY_UNIQUE_SONG, song.unique);
  params.Set(C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock));
  AddNo(params, song);
  return params;
}

std::string Reachability() {
  if (!Network::IsReachable()) return "Offline";
  return "Wifi";
}

EventParams Shop(const char* songKey, const std::string& place, int64_t songId,
                 const char* bladeKey, int64_t bladeId, const char* mcKey, int64_t mcId) {
  return {{"place", place}, {songKey, songId}, {bladeKey, bladeId}, {mcKey, mcId}};
}

EventParams MEStart(const MEStartLogData& d) {
  return {{C::SL2_PARA_SONG_ID, d.song_id},
          {C::SL2_PARA_SONG_NAME, d.song_name},
          {C::SL2_PARA_TYPE_SONG, d.type_song},
          {C::SL2_PARA_ITEM_SOURCE, d.item_source},
          {C::SL2_PARA_UNLOCK, d.unlock},
          {C::KEY_PLAY_TYPE, d.play_type},
          {C::KEY_CURRENT_COUNT, d.current_count},
          {C::KEY_ACCUMULATED_COUNT, d.accumulated_count},
          {C::KEY_SONG_DIFFICULTY, d.song_difficulty},
          {C::KEY_SONG_MODE, d.song_mode}};
}

}  // namespace

std::string GameAnalyticConstants::GetUnlockType(int32_t kind) {
  switch (kind) {
    case 2:
      return "currency";
    case 3:
      return "ad";
    case 4:
      return "progression";
    default:
      return "default";
  }
}

std::string GameAnalyticConstants::GetUnlockType2(int32_t kind) {
  switch (kind) {
    case 0:
      return "NONE";
    case 1:
      return "FREE";
    case 2:
      return "COIN";
    case 3:
      return "ADS";
    case 4:
      return "VIP";
    default:
      return "UNKNOWN";
  }
}

std::string GameAnalyticConstants::GetSumAdEventName(int32_t count) {
  if (count >= 12) return EVENT_SUM_ADS_IMP_12;
  if (count >= 10) return EVENT_SUM_ADS_IMP_10;
  if (count >= 8) return EVENT_SUM_ADS_IMP_8;
  return "";
}

void GameAnalyticEvents::LogSongStart(const SongLog& song) {
  Send(C::SL2_EVENT_SONG_START, SongStartParams(song, song.level));
}

void GameAnalyticEvents::LogSongPlay(const SongLog& song) {
  EventParams params = SongHead(song, song.level);
  params.Set(C::KEY_SONG_MODE, Mode());
  params.Set(C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock));
  AddNo(params, song);
  Send(C::SL2_EVENT_SONG_PLAY, std::move(params));
}

void GameAnalyticEvents::LogSongClick(const SongLog& song) {
  Send(C::SL2_EVENT_SONG_CLICK, SongStartParams(song, std::to_string(song.level)));
}

void GameAnalyticEvents::LogSongEnd(const SongLog& song, const SongEndLog& end) {
  Send(C::SL2_EVENT_SONG_END, {{C::SL2_PARA_SONG_ID, song.song_id},
                               {C::SL2_PARA_SONG_NAME, song.song_name},
                               {C::SL2_PARA_NO, song.no ? std::to_string(*song.no) : std::string()},
                               {C::SL2_PARA_TYPE_SONG, song.type_song},
                               {C::KEY_SONG_DIFFICULTY, song.song_difficulty},
                               {C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock)},
                               {C::SL2_PARA_LEVEL, std::to_string(song.level)},
                               {C::KEY_PLAY_TIME, end.time_play},
                               {C::KEY_SONG_PLACEMENT, Placement()},
                               {C::KEY_UNLOCK_TYPE, C::GetUnlockType2(song.songType)},
                               {C::KEY_SONG_MODE, Mode()},
                               {"full_combo", end.full_combo},
                               {C::KEY_STAR, end.star},
                               {C::KEY_SONG_TAB, Tab()},
                               {C::count_hitline, end.count_hitline},
                               {C::count_miss, end.count_miss},
                               {C::count_slash, end.count_slash},
                               {C::total_hitline, end.total_hitline},
                               {C::KEY_SESSION_COUNT, song.song_session_count},
                               {C::KEY_UNIQUE_SONG, song.unique}});
}

void GameAnalyticEvents::LogGameModeClick(const SongLog& song) {
  EventParams params{{C::SL2_PARA_SCREEN_ID, song.screen_id},
                     {C::SL2_PARA_SONG_ID, song.song_id},
                     {C::SL2_PARA_SONG_NAME, song.song_name},
                     {C::SL2_PARA_TYPE_SONG, song.type_song},
                     {C::SL2_PARA_LEVEL, std::to_string(song.level)},
                     {C::SL2_PARA_ITEM_SOURCE, song.item_source},
                     {C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock)}};
  AddNo(params, song);
  Send(C::EVENT_GAME_MODE_CLICK, std::move(params));
}

void GameAnalyticEvents::LogSongAP(const SongLog& song, float responseTime) {
  EventParams params{{C::SL2_PARA_SONG_ID, song.song_id},
                     {C::SL2_PARA_SONG_NAME, song.song_name},
                     {C::SL2_PARA_TYPE_SONG, song.type_song},
                     {C::SL2_PARA_LEVEL, static_cast<int32_t>(song.level)},
                     {C::SL2_PARA_ITEM_SOURCE, song.item_source},
                     {C::SL2_PARA_RESPONSE_TIME, responseTime},
                     {C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock)}};
  AddNo(params, song);
  Send(C::SL2_EVENT_SONG_AP, std::move(params));
}

void GameAnalyticEvents::LogRewardedVideoSuccess(const std::string& songName,
                                                 const std::string& rvType) {
  EventParams params{{C::KEY_SONG_NAME, songName},
                     {C::KEY_UNLOCK_TYPE, std::string(C::VALUE_UNLOCK_TYPE_REWARDED_VIDEO)},
                     {C::REWARDED_VIDEO_SOURCE, rvType}};
  const auto analytics = AnalyticService::Instance();
  if (!analytics) return;
  analytics->LogEvent(C::REWARD_VIDEO_SUCCESS, params, ANALYTIC_MODULE::FIREBASE);
  analytics->LogEvent(C::REWARD_VIDEO_SUCCESS, params, ANALYTIC_MODULE::APPSFLYER);
}

void GameAnalyticEvents::LogLoadingResult(GameAnalyticConstants::LoadingType type,
                                          const std::string& songId, float time,
                                          const std::string& result, const std::string& errorId) {
  EventParams params{{C::KEY_LOADING_TYPE, std::string(NameOf(type))},
                     {C::KEY_SONG_ID, songId},
                     {C::KEY_TIME, time},
                     {C::KEY_INTERNET_STATUS, Reachability()},
                     {C::KEY_RESULT, result}};
  if (!errorId.empty()) params.Set(C::KEY_ERROR_ID, errorId);
  Send(C::EVENT_VX_LOADING_RESULT, std::move(params));
}

void GameAnalyticEvents::LogSongReplay(const SongLog& song) {
  Send(C::SL2_EVENT_SONG_REPLAY, {{C::SL2_PARA_SONG_ID, song.song_id},
                                  {C::SL2_PARA_SONG_NAME, song.song_name},
                                  {C::SL2_PARA_NO, song.no.value_or(0)},
                                  {C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock)},
                                  {C::SL2_PARA_LEVEL, std::string("1")},
                                  {C::KEY_SONG_TAB, Tab()},
                                  {C::KEY_SONG_DIFFICULTY, song.song_difficulty},
                                  {C::KEY_UNLOCK_TYPE, C::GetUnlockType2(song.songType)},
                                  {C::KEY_SONG_PLACEMENT, Placement()},
                                  {C::KEY_SESSION_COUNT, song.song_session_count},
                                  {C::KEY_UNIQUE_SONG, std::string(C::VALUE_OLD_SONG)}});
}

void GameAnalyticEvents::LogSongImpression(const SongLog& song) {
  Send(C::SL2_EVENT_SONG_IMPRESSION, {{C::SL2_PARA_SONG_ID, song.song_id},
                                      {C::SL2_PARA_SONG_NAME, song.song_name},
                                      {C::SL2_PARA_NO, song.no.value_or(0)},
                                      {C::SL2_PARA_TYPE_SONG, song.type_song},
                                      {C::SL2_PARA_LEVEL, static_cast<int32_t>(song.level)},
                                      {C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock)}});
}

void GameAnalyticEvents::LogSongSuggestClick(const SongLog& song) {
  Send(C::SL2_EVENT_SONG_SUGGEST_CLICK, {{C::SL2_PARA_SCREEN_ID, song.screen_id},
                                         {C::SL2_PARA_SONG_ID, song.song_id},
                                         {C::SL2_PARA_SONG_NAME, song.song_name},
                                         {C::SL2_PARA_TYPE_SONG, song.type_song},
                                         {C::SL2_PARA_LEVEL, static_cast<int32_t>(song.level)},
                                         {C::SL2_PARA_ITEM_SOURCE, std::string("Suggestion")},
                                         {C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock)}});
}

void GameAnalyticEvents::LogSongSuggestShow(const SongLog& song) {
  Send(C::SL2_EVENT_SONG_SUGGEST_SHOW, {{C::SL2_PARA_SONG_ID, song.song_id},
                                        {C::SL2_PARA_SONG_NAME, song.song_name},
                                        {C::SL2_PARA_TYPE_SONG, song.type_song},
                                        {C::SL2_PARA_LEVEL, static_cast<int32_t>(song.level)},
                                        {C::SL2_PARA_ITEM_SOURCE, std::string("Suggestion")},
                                        {C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock)}});
}

void GameAnalyticEvents::LogSongSearchOpen() {
  Send(C::EVENT_SONG_SEARCH_OPEN, {{"game_id", Application::Identifier()},
                                   {C::PARAM_LOCATION, std::string("songlistExplore")}});
}

void GameAnalyticEvents::LogSongSearchSelect(const std::string& textInput, bool foundSong,
                                             const std::string& songId) {
  Send(C::EVENT_SONG_SEARCH_SELECT, {{"game_id", Application::Identifier()},
                                     {C::PARAM_LOCATION, std::string("songlistExplore")},
                                     {"text_input", textInput},
                                     {"found_song", foundSong},
                                     {C::KEY_SONG_ID, songId}});
}

void GameAnalyticEvents::LogSongContinueImpression(const SongLog& song) {
  EventParams params{{C::SL2_PARA_SONG_ID, song.song_id},
                     {C::SL2_PARA_SONG_NAME, song.song_name},
                     {C::SL2_PARA_TYPE_SONG, song.type_song},
                     {C::SL2_PARA_LEVEL, static_cast<int32_t>(song.level)},
                     {C::SL2_PARA_ITEM_SOURCE, song.item_source},
                     {C::SL2_PARA_UNLOCK, C::GetUnlockType(song.unlock)}};
  AddNo(params, song);
  Send(C::SL2_EVENT_CONTINUE_IMPRESSION, std::move(params));
}

void GameAnalyticEvents::LogSongPlayAllStar(const std::string& songName, float timePlay) {
  Send(C::EVENT_SONG_PLAY_ALLSTAR,
       {{C::KEY_SONG_NAME, songName}, {C::KEY_STAR, int32_t{3}}, {C::KEY_PLAY_TIME, timePlay}});
}

void GameAnalyticEvents::LogOpenShop(const std::string& place, int64_t songId, int64_t bladeId,
                                     int64_t mcId) {
  Send(C::EVENT_SHOP_OPEN,
       Shop("song_id", place, songId, "blade_id_before", bladeId, "mc_id_before", mcId));
}

void GameAnalyticEvents::LogSelectItem(const std::string& place, int64_t songId, int64_t bladeId,
                                       int64_t mcId) {
  Send(C::EVENT_SHOP_ITEM_SELECT,
       Shop("song_id", place, songId, "blade_id_select", bladeId, "mc_id_select", mcId));
}

void GameAnalyticEvents::LogShopItemUnlock(const std::string& place, int64_t songId,
                                           int64_t bladeId, int64_t mcId,
                                           const std::string& unlockType,
                                           const std::string& unlockProgress) {
  EventParams params =
      Shop("song_id", place, songId, "blade_id_unlock", bladeId, "mc_id_unlock", mcId);
  params.Set("unlock_type", unlockType);
  params.Set("unlock_progress", unlockProgress);
  Send(C::EVENT_SHOP_ITEM_UNLOCK, std::move(params));
}

void GameAnalyticEvents::LogEquipItem(const std::string& place, int64_t songId, int64_t bladeId,
                                      int64_t mcId) {
  Send(C::EVENT_SHOP_ITEM_EQUIP,
       Shop("song_id", place, songId, "blade_id_equip", bladeId, "mc_id_equip", mcId));
}

void GameAnalyticEvents::LogCloseShop(const std::string& place, int64_t songId, int64_t bladeId,
                                      int64_t mcId) {
  Send(C::EVENT_SHOP_CLOSE,
       Shop("song_id", place, songId, "blade_id_after", bladeId, "mc_id_after", mcId));
}

void GameAnalyticEvents::LogVariant_C_of_ABTest_Endless(int32_t songId,
                                                        const std::string& modeSelect) {
  Send(C::EVENT_ABTEST_ENDLESS,
       {{C::KEY_SONG_ID, std::to_string(songId)}, {C::KEY_MODE_ENDLESS_SELECT, modeSelect}});
}

void GameAnalyticEvents::LogBladeOffer(int64_t offerId, int64_t bladeIdUsing, int64_t songId,
                                       int64_t bladeIdOffer) {
  Send(C::EVENT_BLADE_OFFER, {{C::KEY_OFFER_ID, offerId},
                              {C::KEY_BLADE_ID_USING, bladeIdUsing},
                              {C::KEY_SONG_ID, songId},
                              {C::KEY_BLADE_ID_OFFER, bladeIdOffer}});
}

void GameAnalyticEvents::LogBladeOfferAction(int64_t offerId, int64_t bladeIdUsing, int64_t songId,
                                             int64_t bladeIdOffer, const std::string& select) {
  Send(C::EVENT_OFFER_ACTION, {{C::KEY_OFFER_ID, offerId},
                               {C::KEY_BLADE_ID_USING, bladeIdUsing},
                               {C::KEY_SONG_ID, songId},
                               {C::KEY_BLADE_ID_OFFER, bladeIdOffer},
                               {C::KEY_BLADE_OFFER_SELECT, select}});
}

void GameAnalyticEvents::LogAccountLogin(const std::string& fbId, const std::string& deviceId,
                                         const std::string& loginStatus) {
  Send(C::EVENT_ACCOUNT_LOGIN,
       {{C::KEY_FB_ID, fbId}, {C::KEY_DEVICE_ID, deviceId}, {C::KEY_LOGIN_STATUS, loginStatus}});
}

void GameAnalyticEvents::LogAccountLoginConflict(const std::string& fbId,
                                                 const std::string& deviceId) {
  Send(C::EVENT_ACCOUNT_CONFLICT, {{C::KEY_FB_ID, fbId}, {C::KEY_DEVICE_ID, deviceId}});
}

void GameAnalyticEvents::LogAccountLoginConflictSelect(const std::string& fbId,
                                                       const std::string& deviceId,
                                                       const std::string& select) {
  Send(C::EVENT_ACCOUNT_CONFLICT_SELECT,
       {{C::KEY_FB_ID, fbId}, {C::KEY_DEVICE_ID, deviceId}, {C::KEY_CONFLICT_SELECT, select}});
}

void GameAnalyticEvents::LogLeaderboardOpen(int64_t songId, const std::string& loginStatus,
                                            int32_t currentScore, float percentComplete) {
  Send(C::EVENT_LEADERBOARD_OPEN, {{C::KEY_SONG_ID, songId},
                                   {C::KEY_LOGIN_STATUS, loginStatus},
                                   {C::KEY_CURRENT_SCORE, currentScore},
                                   {C::KEY_SONG_PERCENT_COMPLETE, percentComplete}});
}

void GameAnalyticEvents::LogLeaderboardSelect(int64_t songId, int32_t rankFriend, int32_t rankAll,
                                              int32_t currentScore, float percentComplete,
                                              const std::string& tabSelect) {
  Send(C::EVENT_LEADERBOARD_SELECT, {{C::KEY_SONG_ID, songId},
                                     {C::KEY_CURRENT_RANK_FRIEND, rankFriend},
                                     {C::KEY_CURRENT_RANK_ALL, rankAll},
                                     {C::KEY_CURRENT_SCORE, currentScore},
                                     {C::KEY_SONG_PERCENT_COMPLETE, percentComplete},
                                     {C::KEY_TAB_SELECT, tabSelect}});
}

void GameAnalyticEvents::LogSongOfferOpen() { Send(C::EVENT_POPUP_SUGGEST_APPEAR, {}); }
void GameAnalyticEvents::LogSongOfferClick() { Send(C::EVENT_POPUP_SUGGEST_CLICK, {}); }
void GameAnalyticEvents::LogSongOfferCancel() { Send(C::EVENT_POPUP_SUGGEST_CANCEL, {}); }

void GameAnalyticEvents::LogNewSongStart(const std::string& lastSongName, float lastSongDuration,
                                         const std::string& songName, const std::string& placement,
                                         const std::string& songType, const std::string& difficulty,
                                         const std::string& songMode) {
  Send(C::EVENT_NEW_SONG_START, {{C::KEY_LAST_SONG_NAME, lastSongName},
                                 {C::KEY_LAST_SONG_DURATION, lastSongDuration},
                                 {C::KEY_SONG_NAME, songName},
                                 {C::KEY_SONG_PLACEMENT, placement},
                                 {C::KEY_UNLOCK_TYPE, songType},
                                 {C::KEY_SONG_DIFFICULTY, difficulty},
                                 {C::KEY_SONG_MODE, songMode}});
}

void GameAnalyticEvents::LogButtonClick(const std::string& tab) {
  Send(C::EVENT_BUTTON_CLICK, {{C::PARAM_TAB, tab}});
}
void GameAnalyticEvents::LogSeeMoreClick(const std::string& category) {
  Send(C::EVENT_SEE_MORE_CLICK, {{C::PARAM_DISCOVER_CATEGORY, category}});
}
void GameAnalyticEvents::LogBackClick(const std::string& itemSource) {
  Send(C::EVENT_BACK_CLICK, {{C::PARAM_ITEM_SOURCE, itemSource}});
}
void GameAnalyticEvents::LogArtistClick(const std::string& location) {
  Send(C::EVENT_ARTIST_CLICK, {{C::PARAM_LOCATION, location}});
}
void GameAnalyticEvents::LogImpression(const std::string& tab) {
  Send(C::EVENT_IMPRESSION, {{C::PARAM_TAB, tab}});
}
void GameAnalyticEvents::LogGenresClick(const std::string& location) {
  Send(C::EVENT_GENRES_CLICK, {{C::PARAM_LOCATION, location}});
}

void GameAnalyticEvents::LogMEStart(const MEStartLogData& data) {
  Send(C::EVENT_ME_START, MEStart(data));
}

void GameAnalyticEvents::LogMEResult(const MEResultLogData& d) {
  EventParams params =
      MEStart({d.song_id, d.song_name, d.type_song, d.item_source, d.unlock, d.play_type,
               d.current_count, d.accumulated_count, d.song_difficulty, d.song_mode});
  for (const auto& [key, value] : {std::pair{C::SL2_PARA_PROGRESS, d.progress},
                                   {C::SL2_PARA_SCORE, d.score},
                                   {C::SL2_PARA_PLAYTIME, d.playtime},
                                   {C::SL2_PARA_NOTE_MIDI, d.note_midi},
                                   {C::SL2_PARA_CURRENCY, d.currency},
                                   {C::SL2_PARA_TYPE_CURRENCY, d.type_currency},
                                   {C::KEY_REVIVE_COUNT, d.revive_count}}) {
    params.Set(key, value);
  }
  Send(C::EVENT_ME_RESULT, std::move(params));
}

}  // namespace lumo
