// The shared vocabulary of analytics event names, parameter keys, values and user properties.
#pragma once

#include <cstdint>
#include <string>

#include "app/util/named_enum.h"

namespace lumo {

/// Which loading a loading result reports; sent by name.
LUMO_NAMED_ENUM(AnalyticLoadingType, first_install_loading, initial_loading, song_select_loading,
                result_songlist_loading, result_retry_loading, result_nextsong_loading,
                result_unidentify)

struct GameAnalyticConstants {
  // Events of the first generation.
  static constexpr const char* EVENT_STEP = "step_";
  // The second generation's "song_revive" is a separate text, so exchanging the two constants
  // would split one figure over two event names.
  static constexpr const char* EVENT_REVIVE = "revive_dialog";
  static constexpr const char* EVENT_FIRST_TIME_FINISH = "first_song_finish";
  static constexpr const char* EVENT_END_GAME = "end_game";
  // "play_song" and the later "song_play" differ only in word order and are two events.
  static constexpr const char* EVENT_PLAY_SONG = "play_song";
  // Has the same text as SL2_EVENT_SONG_IMPRESSION, so both constants feed one event. Changing one
  // of them alone would divide it.
  static constexpr const char* EVENT_SONG_IMPRESSION = "song_impression";
  static constexpr const char* EVENT_INTERSTITIAL = "interstitial_ads";
  static constexpr const char* EVENT_UNLOCK_SONG = "unlock_song";
  static constexpr const char* EVENT_USER_RATING = "user_rating";
  // An event, while the similar KEY_MODE_ENDLESS_SELECT below is a parameter key with the text
  // "mode_select".
  static constexpr const char* EVENT_ABTEST_ENDLESS = "endless_select";
  static constexpr const char* EVENT_VX_AFTER_SPLASH = "VX_After_Splash_Screen";
  static constexpr const char* EVENT_VX_LOADING_START = "VX_Loading_Start";
  // The first-time funnel has "vx_loading_end" in lower case. Firebase Analytics tells event names
  // apart by case, so the two constants cannot stand in for each other.
  static constexpr const char* EVENT_VX_LOADING_END = "VX_Loading_End";
  // The text has no "VX_" in front, unlike its neighbours, so a filter on that prefix misses it.
  static constexpr const char* EVENT_VX_LOADING_RESULT = "loading_result";
  static constexpr const char* EVENT_VX_GAME_START = "VX_Game_Start";
  static constexpr const char* EVENT_VX_START_ONBOARD = "VX_Start_Onboarding";
  static constexpr const char* EVENT_VX_CLICK_TUTORIAL = "VX_Song_Click_Tutorial";
  // Only the text is sent. The constant can be renamed without touching the reports, but a change
  // to the text starts a new event.
  static constexpr const char* EVENT_VX_TURORIAL_START = "VX_Tutorial_Start";
  static constexpr const char* EVENT_VX_TUTORIAL_TAP = "VX_Tutorial_Tap_Successfully";
  // Easily confused with EVENT_VX_TURORIAL_START: this one sends "VX_Song_Start_Tutorial", the
  // other "VX_Tutorial_Start".
  static constexpr const char* EVENT_VX_START_TUTORIAL = "VX_Song_Start_Tutorial";
  // The marks run from 15 to 60 seconds in steps of 15. Each is a complete name, not a prefix to
  // put a number after.
  static constexpr const char* EVENT_VX_SONG_15 = "VX_Song_15s";
  static constexpr const char* EVENT_VX_SONG_30 = "VX_Song_30s";
  static constexpr const char* EVENT_VX_SONG_45 = "VX_Song_45s";
  static constexpr const char* EVENT_VX_SONG_60 = "VX_Song_60s";
  static constexpr const char* EVENT_VX_SONG_CONTINUE = "VX_Song_Continue";
  // The constant leaves out that its text is for the tutorial; the general counterpart is
  // EVENT_VX_SONG_END_ALL.
  static constexpr const char* EVENT_VX_SONG_END = "VX_Song_End_Tutorial";
  static constexpr const char* EVENT_VX_SONG_CLICK_ALL = "VX_Song_Click_All";
  static constexpr const char* EVENT_VX_SONG_START_ALL = "VX_Song_Start_All";
  static constexpr const char* EVENT_VX_SONG_END_ALL = "VX_Song_End_All";
  static constexpr const char* EVENT_GAME_MODE_CLICK = "game_mode_click";
  static constexpr const char* EVENT_CONTINUE_SHOW = "Continue_Show";
  static constexpr const char* EVENT_CONTINUE_CLICK = "Continue_Click";
  static constexpr const char* EVENT_CONTINUE_SUCCESS = "Continue_Success";
  static constexpr const char* EVENT_CONTINUE_CLOSE = "Continue_Close";
  // A second series of time marks beside the "VX_Song_" one. It stops at 45 seconds and goes on to
  // the all-star mark, with no 60.
  static constexpr const char* EVENT_SONG_PLAY_15s = "Song_Play_15s";
  static constexpr const char* EVENT_SONG_PLAY_30s = "Song_Play_30s";
  static constexpr const char* EVENT_SONG_PLAY_45s = "Song_Play_45s";
  static constexpr const char* EVENT_SONG_PLAY_ALLSTAR = "Song_Play_AllStar";
  // The fields of MEStartLogData and MEResultLogData, declared at the end, bear the same names as
  // parameter keys in this struct.
  static constexpr const char* EVENT_ME_START = "me_start";
  static constexpr const char* EVENT_ME_RESULT = "me_result";
  static constexpr const char* EVENT_USER_ACTIVED = "user_activated";
  // Parameter keys.
  static constexpr const char* KEY_SONG_ID = "song_id";
  static constexpr const char* KEY_SONG_NAME = "song_name";
  static constexpr const char* KEY_MODE_ENDLESS_SELECT = "mode_select";
  static constexpr const char* KEY_PERCENTAGE_COMPLETE = "percentage_of_complete";
  static constexpr const char* KEY_RESULT = "result";
  // KEY_TIME_PLAYED below has the same text, "time_play". Within one event both would name the
  // same parameter, so use only one of them.
  static constexpr const char* KEY_PLAY_TIME = "time_play";
  static constexpr const char* KEY_LOADING_TYPE = "loading_type";
  static constexpr const char* KEY_INTERNET_STATUS = "internet_status";
  static constexpr const char* KEY_ERROR_ID = "error_id";
  static constexpr const char* KEY_NUMBER_ATTEMPT = "number_of_attempt";
  // The text is "song_type". The second generation has both "type_song" and "unlock", which are
  // other parameters.
  static constexpr const char* KEY_UNLOCK_TYPE = "song_type";
  static constexpr const char* KEY_TIME_PLAYED = "time_play";
  static constexpr const char* KEY_COUNT = "count";
  static constexpr const char* KEY_TIME_POINT = "time_point";
  static constexpr const char* KEY_STAR = "star";
  static constexpr const char* KEY_SONG_DIFFICULTY = "song_difficulty";
  static constexpr const char* KEY_TIME = "time";
  static constexpr const char* KEY_SCREEN = "screen";
  // This key and the next are in camel case, while the keys around them use underscores; the
  // spelling has to be kept exactly.
  static constexpr const char* KEY_TRANSACTION_ID = "transactionId";
  static constexpr const char* KEY_PRODUCT_ID = "productId";
  static constexpr const char* KEY_PRICE = "price";
  static constexpr const char* KEY_CURRENCY = "currency";
  // The constants speak of a rating and the texts of a review, so search reports for
  // "user_review_text" and "user_review_number".
  static constexpr const char* KEY_USER_RATING_RESPONE = "user_review_text";
  static constexpr const char* KEY_USER_RATING_NUMBER = "user_review_number";
  static constexpr const char* TOKEN_1 = "token_1";
  static constexpr const char* TOKEN_2 = "token_2";
  static constexpr const char* KEY_SUM_RV = "sum_rv";
  static constexpr const char* KEY_SUM_IS = "sum_is";
  static constexpr const char* KEY_PLAY_TYPE = "play_type";
  static constexpr const char* KEY_CURRENT_COUNT = "current_count";
  static constexpr const char* KEY_ACCUMULATED_COUNT = "accumulated_count";
  static constexpr const char* KEY_REVIVE_COUNT = "revive_count";
  // Values and name affixes.
  static constexpr const char* VALUE_UNLOCK_TYPE_FREE = "free";
  // Unlock kinds have several vocabularies that do not mix: these values, the results of
  // GetUnlockType ("currency", "ad"), those of GetUnlockType2 ("COIN", "ADS") and the funnel's
  // "Coin" and "RV". Compare a value only with others of its own set.
  static constexpr const char* VALUE_UNLOCK_TYPE_DIAMOND = "diamond";
  static constexpr const char* VALUE_UNLOCK_TYPE_REWARDED_VIDEO = "rewarded_video";
  static constexpr const char* REWARD_VIDEO_SUCCESS = "rv_success";
  static constexpr const char* REWARDED_VIDEO_SOURCE = "rv_type";
  static constexpr const char* VALUE_NEW_SONG = "new";
  static constexpr const char* VALUE_OLD_SONG = "old";
  // Affixes bring their own leading underscore and go straight after a name: "shop" +
  // "_impression" gives "shop_impression".
  static constexpr const char* AFFIX_IMPRESSION = "_impression";
  static constexpr const char* AFFIX_ENGAGE = "_engagement";
  static constexpr const char* AFFIX_COMPLETE = "_complete";
  // Has an underscore at both ends because it stands between two texts: "a" and "b" give
  // "a_reference_to_b".
  static constexpr const char* AFFIX_REFERENCE = "_reference_to_";
  // Second-generation song events and parameters.
  static constexpr const char* SL2_EVENT_SONG_START = "song_start";
  static constexpr const char* SL2_EVENT_SONG_PLAY = "song_play";
  // "song_end" is one of three similar song endings, beside "VX_Song_End_All" and the funnel's
  // "vx_song_end_" prefix; none of them shares an event with another.
  static constexpr const char* SL2_EVENT_SONG_END = "song_end";
  static constexpr const char* SL2_EVENT_SONG_REPLAY = "song_replay";
  static constexpr const char* SL2_EVENT_SONG_IMPRESSION = "song_impression";
  static constexpr const char* SL2_EVENT_SONG_CLICK = "song_click";
  static constexpr const char* SL2_EVENT_SONG_AP = "song_ap";
  static constexpr const char* SL2_EVENT_SONG_SUGGEST_SHOW = "song_suggest_show";
  static constexpr const char* SL2_EVENT_SONG_SUGGEST_CLICK = "song_suggest_click";
  static constexpr const char* SL2_EVENT_SONG_RESULT = "song_result";
  static constexpr const char* SL2_EVENT_SONG_FAIL = "song_fail";
  static constexpr const char* SL2_EVENT_SONG_REVIVE = "song_revive";
  static constexpr const char* SL2_EVENT_OPEN_GAME = "open_game";
  static constexpr const char* SL2_EVENT_BEL_LOGO = "bel_logo";
  static constexpr const char* SL2_EVENT_HEADPHONE_SUGGESTION = "headphone_suggestion";
  static constexpr const char* SL2_EVENT_INGAME_SCREEN = "ingame_screen";
  // The tutorial has its own start, end, replay, revive, fail and result, each matching a "song_"
  // event above. A total over all play has to add both families.
  static constexpr const char* SL2_EVENT_TUTORIAL_START = "tutorial_start";
  static constexpr const char* SL2_EVENT_TUTORIAL_END = "tutorial_end";
  static constexpr const char* SL2_EVENT_TUTORIAL_REPLAY = "tutorial_replay";
  static constexpr const char* SL2_EVENT_TUTORIAL_REVIVE = "tutorial_revive";
  static constexpr const char* SL2_EVENT_TUTORIAL_FAIL = "tutorial_fail";
  static constexpr const char* SL2_EVENT_TUTORIAL_RESULT = "tutorial_result";
  // The id and name keys repeat the texts of KEY_SONG_ID and KEY_SONG_NAME, so both generations
  // fill the same parameters. Keep the pairs equal.
  static constexpr const char* SL2_PARA_SONG_ID = "song_id";
  static constexpr const char* SL2_PARA_SONG_NAME = "song_name";
  // PARAM_ITEM_SOURCE further down repeats this text, so either constant names the same parameter.
  static constexpr const char* SL2_PARA_ITEM_SOURCE = "item_source";
  static constexpr const char* SL2_PARA_TYPE_SONG = "type_song";
  static constexpr const char* SL2_PARA_SCREEN_ID = "screen_id";
  static constexpr const char* SL2_PARA_LEVEL = "level";
  static constexpr const char* SL2_PARA_NUMBER_STAR = "number_of_star";
  static constexpr const char* SL2_PARA_NO = "no";
  static constexpr const char* SL2_PARA_UNLOCK = "unlock";
  static constexpr const char* SL2_PARA_PROGRESS = "progress";
  static constexpr const char* SL2_PARA_SCORE = "score";
  // Not the same parameter as the first generation's "time_play"; figures under the two keys stay
  // apart.
  static constexpr const char* SL2_PARA_PLAYTIME = "playtime";
  // Same text as KEY_CURRENCY, which stands beside the price and product keys. Which event it came
  // with decides how the value is to be read.
  static constexpr const char* SL2_PARA_CURRENCY = "currency";
  static constexpr const char* SL2_PARA_TYPE_CURRENCY = "type_currency";
  static constexpr const char* SL2_PARA_NOTE_MIDI = "note_midi";
  static constexpr const char* SL2_PARA_PLAYTIME_MIDI = "playtime_midi";
  static constexpr const char* SL2_PARA_CHALLENGE = "challenge";
  // The constant is misspelled but the sent text is "obstacle", so search reports for the latter.
  static constexpr const char* SL2_PARA_OBSTACBLE = "obstacle";
  // Written as one word, without the underscores of the keys around it.
  static constexpr const char* SL2_PARA_CAN_CONTINUE = "abletocontinue";
  static constexpr const char* SL2_PARA_RESPONSE_TIME = "response_time";
  // An event among parameter keys. Its lower-case text has no link to the "Continue_" events of
  // the first generation.
  static constexpr const char* SL2_EVENT_CONTINUE_IMPRESSION = "continue_impression";
  // Subscription events.
  static constexpr const char* PARA_SUB_OFFER = "sub_offer";
  // The text follows neither its constant nor the close and click events below, so the three
  // cannot be gathered by a common prefix.
  static constexpr const char* EVENT_SUB_ONBOARDING_SHOW = "sub_cata_show";
  static constexpr const char* EVENT_SUB_ONBOARDING_CLOSE = "VX_Subscription_Intro_Offer_Close";
  static constexpr const char* EVENT_SUB_ONBOARDING_CLICK = "VX_Subscription_Intro_Offer_Click";
  static constexpr const char* EVENT_SUB_OFFER_SHOW = "Subscription_Offer";
  // Show, close and click each exist twice: a capitalised "Subscription_" text and a "sub_offer_"
  // text under the _COUNTLY name. Choosing the wrong one of a pair still compiles and sends a
  // valid name.
  static constexpr const char* EVENT_SUB_OFFER_SHOW_COUNTLY = "sub_offer_show";
  static constexpr const char* EVENT_SUB_OFFER_CLOSE = "Subscription_Close";
  static constexpr const char* EVENT_SUB_OFFER_CLOSE_COUNTLY = "sub_offer_close";
  static constexpr const char* EVENT_SUB_OFFER_CLICK = "Subscription_Click";
  static constexpr const char* EVENT_SUB_OFFER_CLICK_COUNTLY = "sub_offer_click";
  // Cancel exists in one form only, and it is a separate event from both close texts.
  static constexpr const char* EVENT_SUB_OFFER_CANCEL = "sub_offer_cancel";
  static constexpr const char* EVENT_USER_SUBSCRIPTION = "user_subscription";
  // Page numbers have two digits in the text and one in the constant, so the text cannot be built
  // by appending a plain 1.
  static constexpr const char* EVENT_VX_SUB_OFFER_PAGE_1 = "VX_Subscription_Intro_01";
  static constexpr const char* EVENT_VX_SUB_OFFER_PAGE_2 = "VX_Subscription_Intro_02";
  static constexpr const char* EVENT_VX_SUB_OFFER_PAGE_3 = "VX_Subscription_Intro_03";
  // This text also begins the onboarding close and click events, so matching it as a prefix
  // catches all three.
  static constexpr const char* EVENT_VX_SUB_OFFER_PAGE_MAIN = "VX_Subscription_Intro_Offer";
  // Search, shop, ad-total, offer, account, leaderboard and popup events with their keys.
  static constexpr const char* EVENT_SONG_SEARCH_OPEN = "song_search_open";
  static constexpr const char* EVENT_SONG_SEARCH_SELECT = "song_search_select";
  static constexpr const char* EVENT_SHOP_OPEN = "shop_open";
  static constexpr const char* EVENT_SHOP_ITEM_SELECT = "shop_item_select";
  static constexpr const char* EVENT_SHOP_ITEM_EQUIP = "shop_item_equip";
  static constexpr const char* EVENT_SHOP_CLOSE = "shop_close";
  static constexpr const char* EVENT_SHOP_ITEM_UNLOCK = "shop_item_unlock";
  // The ad totals have marks at 8, 10 and 12 impressions. GetSumAdEventName picks by count and
  // gives an empty text below 8, which a caller has to treat as no event.
  static constexpr const char* EVENT_SUM_ADS_IMP_8 = "sum_ads_imp_8";
  static constexpr const char* EVENT_SUM_ADS_IMP_10 = "sum_ads_imp_10";
  static constexpr const char* EVENT_SUM_ADS_IMP_12 = "sum_ads_imp_12";
  static constexpr const char* EVENT_BLADE_OFFER = "blade_offer";
  // The constant drops the word "blade" but the text keeps it, which places it beside
  // "blade_offer" in reports.
  static constexpr const char* EVENT_OFFER_ACTION = "blade_offer_action";
  static constexpr const char* KEY_OFFER_ID = "offer_id";
  static constexpr const char* KEY_BLADE_ID_USING = "blade_id_using";
  static constexpr const char* KEY_BLADE_ID_OFFER = "blade_id_offer";
  // A parameter key, although its text looks like another of the offer events.
  static constexpr const char* KEY_BLADE_OFFER_SELECT = "blade_offer_select";
  static constexpr const char* EVENT_ACCOUNT_LOGIN = "account_login";
  static constexpr const char* EVENT_ACCOUNT_CONFLICT = "account_conflict";
  static constexpr const char* EVENT_ACCOUNT_CONFLICT_SELECT = "account_conflict_select";
  // A parameter of the account events. The user property for the same service has another text,
  // "facebook_id".
  static constexpr const char* KEY_FB_ID = "fb_id";
  static constexpr const char* KEY_DEVICE_ID = "device_id";
  static constexpr const char* KEY_LOGIN_STATUS = "login_status";
  static constexpr const char* KEY_CONFLICT_SELECT = "conflict_select";
  static constexpr const char* EVENT_LEADERBOARD_OPEN = "leaderboard_open";
  static constexpr const char* EVENT_LEADERBOARD_SELECT = "leaderboard_select";
  static constexpr const char* KEY_CURRENT_RANK_FRIEND = "current_rank_friend";
  static constexpr const char* KEY_CURRENT_RANK_ALL = "current_rank_all";
  static constexpr const char* KEY_CURRENT_SCORE = "current_score";
  // Differs from the plain "tab" key declared twice further down.
  static constexpr const char* KEY_TAB_SELECT = "tab_select";
  // The first generation has "percentage_of_complete"; the two keys do not merge.
  static constexpr const char* KEY_SONG_PERCENT_COMPLETE = "song_percent_complete";
  static constexpr const char* EVENT_POPUP_SUGGEST_CLICK = "popup_suggest_click";
  static constexpr const char* EVENT_POPUP_SUGGEST_CANCEL = "popup_suggest_cancel";
  static constexpr const char* EVENT_POPUP_SUGGEST_APPEAR = "popup_suggest_appear";
  // User-property names.
  static constexpr const char* KEY_USR_PROP_IS_SHOWED = "FAd";
  // User properties are set once and then describe the user on later events, unlike parameters,
  // which belong to one event.
  static constexpr const char* KEY_USR_PROP_RV_SHOWED = "RAd";
  // Case is mixed in this group, as in "game_Session", "Songstart" and "TotalTime". Use the
  // constants, because a retyped name in another case is another property.
  static constexpr const char* KEY_USR_PROP_GAME_SESSION = "game_Session";
  static constexpr const char* KEY_USR_PROP_SONG_START = "Songstart";
  static constexpr const char* KEY_USR_PROP_SONG_END = "Songend";
  static constexpr const char* KEY_USR_PROP_TOTAL_TIME = "TotalTime";
  static constexpr const char* KEY_USR_PROP_TIME_SP = "TimeSP";
  static constexpr const char* KEY_USR_PROP_UID = "UID";
  static constexpr const char* KEY_USR_PROP_AB_TEST = "ab";
  // In these six, IS in the constant becomes "fullads_" in the text and RV becomes "videoads_".
  // The older pair above uses "FAd" and "RAd", so KEY_USR_PROP_IS_SHOW and KEY_USR_PROP_IS_SHOWED
  // are separate properties.
  static constexpr const char* KEY_USR_PROP_IS_CLICK = "fullads_click";
  static constexpr const char* KEY_USR_PROP_IS_FINISH = "fullads_finish";
  static constexpr const char* KEY_USR_PROP_IS_SHOW = "fullads_show";
  static constexpr const char* KEY_USR_PROP_RV_CLICK = "videoads_click";
  static constexpr const char* KEY_USR_PROP_RV_FINISH = "videoads_finish";
  static constexpr const char* KEY_USR_PROP_RV_SHOW = "videoads_show";
  static constexpr const char* KEY_USR_PROP_UNIQUE_SONG = "unique_songstart";
  static constexpr const char* KEY_USR_PROP_TOTAL_STAR = "total_star";
  static constexpr const char* KEY_USR_PROP_TOTAL_DIAMOND = "total_diamond";
  static constexpr const char* KEY_USR_PROP_TOTAL_BLADE = "total_blade";
  static constexpr const char* KEY_USR_PROP_TOTAL_CHAR = "total_chara";
  static constexpr const char* KEY_USR_PROP_FACEBOOK_ID = "facebook_id";
  static constexpr const char* KEY_USR_PROP_VIP = "vip";
  static constexpr const char* KEY_USR_PLATFORM = "platform";
  // The frame-rate reports also write "device_name", there as a literal and as an event parameter.
  // Changing this text does not change theirs.
  static constexpr const char* KEY_USR_DEVICE_NAME = "device_name";
  // Later song, navigation and result names.
  static constexpr const char* EVENT_NEW_SONG_START = "new_song_start";
  static constexpr const char* KEY_LAST_SONG_NAME = "last_song_name";
  static constexpr const char* KEY_LAST_SONG_DURATION = "last_song_duration";
  static constexpr const char* KEY_SONG_PLACEMENT = "placement";
  // PARAM_TAB below has the same text, so both constants name one parameter.
  static constexpr const char* KEY_SONG_TAB = "tab";
  static constexpr const char* KEY_SONG_MODE = "song_mode";
  static constexpr const char* KEY_SESSION_COUNT = "song_session_count";
  static constexpr const char* KEY_UNIQUE_SONG = "unique";
  static constexpr const char* EVENT_SONG_PAUSE = "song_pause";
  // Home and resume have events of their own beside "song_pause", which makes a sum over all three
  // count more than the pauses themselves.
  static constexpr const char* EVENT_SONG_PAUSE_HOME = "song_pause_home";
  static constexpr const char* EVENT_SONG_PAUSE_RESUME = "song_pause_resume";
  static constexpr const char* PARAM_SONG_PAUSE_TYPE = "song_pause_type";
  static constexpr const char* EVENT_BUTTON_CLICK = "button_click";
  static constexpr const char* PARAM_TAB = "tab";
  static constexpr const char* KEY_HOME = "home";
  static constexpr const char* KEY_DISCOVER = "discover";
  static constexpr const char* KEY_SEARCH = "search";
  static constexpr const char* KEY_USER_SETTING = "user_setting";
  static constexpr const char* FREE_TRIAL = "free_trial";
  // A complete event name; AFFIX_IMPRESSION is the form to attach to another name.
  static constexpr const char* EVENT_IMPRESSION = "impression";
  static constexpr const char* EVENT_SEE_MORE_CLICK = "see_more_click";
  static constexpr const char* PARAM_DISCOVER_CATEGORY = "discover_category";
  static constexpr const char* KEY_POPULAR = "popular";
  static constexpr const char* KEY_ARTISTS = "artists";
  static constexpr const char* KEY_MADE_FOR_YOU = "made_for_you";
  static constexpr const char* KEY_GENRES = "genres";
  static constexpr const char* KEY_RECENTLY_PLAYED = "recently_played";
  static constexpr const char* KEY_FAVORITE = "favorite";
  static constexpr const char* EVENT_BACK_CLICK = "back_click";
  static constexpr const char* PARAM_ITEM_SOURCE = "item_source";
  static constexpr const char* KEY_RECOMMENDED = "recommended";
  static constexpr const char* KEY_REPLAY = "replay";
  // The constant is singular and its text plural, "artists_click".
  static constexpr const char* EVENT_ARTIST_CLICK = "artists_click";
  static constexpr const char* PARAM_LOCATION = "location";
  static constexpr const char* KEY_SUGGESTED_ARTIST = "suggested_artists";
  static constexpr const char* EVENT_GENRES_CLICK = "genres_click";
  // These four constants are spelled exactly like their texts, in lower case. Only the hit line
  // has a total beside its count.
  static constexpr const char* count_hitline = "count_hitline";
  static constexpr const char* count_miss = "count_miss";
  static constexpr const char* count_slash = "count_slash";
  static constexpr const char* total_hitline = "total_hitline";

  using LoadingType = AnalyticLoadingType;

  /// 2 "currency", 3 "ad", 4 "progression", else "default".
  static std::string GetUnlockType(int32_t kind);
  /// 0 "NONE", 1 "FREE", 2 "COIN", 3 "ADS", 4 "VIP", else "UNKNOWN".
  static std::string GetUnlockType2(int32_t kind);
  /// The ad-total event for that many impressions: "" below 8.
  static std::string GetSumAdEventName(int32_t count);
};

// Every field is text, so numbers have to be formatted by whoever fills it, and a field left alone
// is an empty string. As all types are equal, reordering the fields would still compile with
// positional initialisers and quietly move values to the wrong names.
struct MEStartLogData {
  std::string song_id, song_name, type_song, item_source, unlock, play_type, current_count,
      accumulated_count, song_difficulty, song_mode;
};

// Holds all the start fields plus eight for the outcome. Those eight stand between unlock and
// play_type, so a positional list written for the start data does not fit past the fifth value.
struct MEResultLogData {
  std::string song_id, song_name, type_song, item_source, unlock, progress, score, playtime,
      note_midi, playtime_midi, currency, type_currency, revive_count, play_type, current_count,
      accumulated_count, song_difficulty, song_mode;
};

}  // namespace lumo
