// Tracking constants shared by the product events, and the labels screens and the shell fill in.
#pragma once

#include <string>

namespace lumo {

/// Process-wide, "" at start.
struct GameTrackingGlobalVariables {
  /// "online" or "offline", refreshed by the global state holder.
  static inline std::string connection;
  /// The screen last shown: "Mainmenu", "Gameplay", "PauseGame", "EndGame", ...
  static inline std::string location;
  // Cleared at the end of a run like the two labels above. GetDefaultParams sends only those two,
  // so this one reaches a product event only where a caller adds it.
  static inline std::string reward;
};

// Names and texts that go with the labels above. Each constant is a pointer to a literal, so ==
// between two of them compares addresses; turn one side into a std::string to compare the text.
struct GameTrackingGlobalConst {
  struct Event {
    static constexpr const char* GAMEPLAY_FPS = "gameplay_fps";
  };
  // CONNECTION and LOCATION are the keys GetDefaultParams fills from the labels of the same name.
  struct Key {
    static constexpr const char* ACCUMULATED_COUNT = "accumulated_count";
    static constexpr const char* LOCATION = "location";
    static constexpr const char* CONNECTION = "connection";
    static constexpr const char* REWARD = "reward";
  };
  struct Value {
    // The connection label also ends the second name of every product event: while it holds this
    // text, level_start goes out again as level_start_offline. A new spelling fed into the label
    // would therefore create new event names, not just a new parameter value.
    static constexpr const char* CONNECTION_OFFLINE = "offline";
    static constexpr const char* CONNECTION_ONLINE = "online";
    static constexpr const char* LOCATION_LOADING = "loading";
    static constexpr const char* LOCATION_MAINMENU = "mainmenu";
    static constexpr const char* LOCATION_INVENTORY_UPGRADE = "inventory_upgrade";
    // The text is plural although the constant's name is not.
    static constexpr const char* LOCATION_INVENTORY_BOOSTER = "inventory_boosters";
    static constexpr const char* LOCATION_INVENTORY_SKIN = "inventory_skin";
    static constexpr const char* LOCATION_FREE_UPGRADE1 = "free_upgrade1";
    static constexpr const char* LOCATION_FREE_UPGRADE2 = "free_upgrade2";
    static constexpr const char* LOCATION_FREE_SUPPLIES = "free_supplies";
    static constexpr const char* LOCATION_FREE_SKIN = "free_skin";
    static constexpr const char* LOCATION_SHOP = "shop";
    static constexpr const char* LOCATION_INVENTORY = "inventory";
    static constexpr const char* LOCATION_SETTINGS = "settings";
    static constexpr const char* LOCATION_AP = "actionphase";
    static constexpr const char* LOCATION_SCORE = "score";
    static constexpr const char* LOCATION_HALFTIME = "halftime";
    static constexpr const char* LOCATION_EXTRA = "extratime";
    // Has the same text as REWARD_REVIVE, so only the key it is sent under tells a place from a
    // reward.
    static constexpr const char* LOCATION_REVIVE = "revive";
    static constexpr const char* LOCATION_ENDSCREEN = "endscreen";
    static constexpr const char* REWARD_TIME_EXTRA = "time_extra";
    static constexpr const char* REWARD_COIN = "coin";
    static constexpr const char* REWARD_REVIVE = "revive";
    static constexpr const char* REWARD_UPGRADE_RANDOM = "upgrade_random";
    static constexpr const char* REWARD_UPGRADE_SELECTED = "upgrade_selected";
    static constexpr const char* REWARD_SUPPLY1 = "supply1";
    static constexpr const char* REWARD_SUPPLY2 = "supply2";
    static constexpr const char* REWARD_SUPPLY3 = "supply3";
  };
};

// Vocabulary of ProductTracking. Event mixes complete names with prefixes: an entry that ends in
// an underscore is unfinished until the caller appends its own text.
struct ProductGameTrackingConst {
  struct Event {
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_WIN = "level_win";
    static constexpr const char* LEVEL_LOSE = "level_lose";
    static constexpr const char* COIN_SPENT = "coin_spent";
    static constexpr const char* COIN_EARNED = "coin_earned";
    static constexpr const char* REWARDED_VIDEO_SHOW = "rewarded_video_show";
    static constexpr const char* INTERSTITIAL_SHOW = "interstitial_show";
    static constexpr const char* LEVEL_REACH = "level_reach";
    static constexpr const char* DAYS_PLAYING = "days_playing";
    // A prefix: the tab name is appended, so tab "hot" gives song_start_tab_hot, and then
    // song_start_tab_hot_online for the second send. The varying part sits in the name because
    // these events carry no parameters.
    static constexpr const char* SONG_START_TAB = "song_start_tab_";
    static constexpr const char* SONG_START_ENEMY = "song_start_enemy_";
    static constexpr const char* SPENT_COIN_SKIN = "spent_coin_skin_";
    // Takes two parts, the skin name and an amount joined by an underscore: skin "neon" with 2
    // gives watched_rv_skin_neon_2.
    static constexpr const char* WATCHED_RV_SKIN = "watched_rv_skin_";
    // Highest, lowest and average each have a high, a mid and a low name, so the tier is part of
    // the event name and needs no parameter.
    static constexpr const char* HIGHEST_FPS_HIGH = "highest_fps_high";
    static constexpr const char* HIGHEST_FPS_MID = "highest_fps_mid";
    static constexpr const char* HIGHEST_FPS_LOW = "highest_fps_low";
    static constexpr const char* LOWEST_FPS_HIGH = "lowest_fps_high";
    static constexpr const char* LOWEST_FPS_MID = "lowest_fps_mid";
    static constexpr const char* LOWEST_FPS_LOW = "lowest_fps_low";
    static constexpr const char* AVG_FPS_HIGH = "avg_fps_high";
    static constexpr const char* AVG_FPS_MID = "avg_fps_mid";
    static constexpr const char* AVG_FPS_LOW = "avg_fps_low";
  };
  struct Key {
    static constexpr const char* GAME_TIME = "game_time";
    static constexpr const char* SESSION = "session";
    // Carries a float taken from Time::Real(), not formatted text.
    static constexpr const char* SESSION_TIME = "session_time";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* LEVEL_PROGRESSION = "level_progression";
    static constexpr const char* COIN = "coin";
    static constexpr const char* LOCAL_TIME = "local_time";
    // Travels as text: TrackGameWin and TrackGameLose receive the time already formatted and pass
    // it on as it is.
    static constexpr const char* PLAY_TIME = "play_time";
    static constexpr const char* PLACEMENT = "placement";
    static constexpr const char* SONG_NAME = "song_name";
    static constexpr const char* LEVEL_COUNT = "level_count";
    static constexpr const char* DAY_COUNT = "day_count";
  };
  struct Value {};
};

}  // namespace lumo
