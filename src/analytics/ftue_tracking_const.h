// The names of the first-time-user funnel: its steps, and the texts that join their parts.
#pragma once

namespace lumo {

// These texts are also what the saved list of sent names is made of. Changing one makes every name
// built from it new to that list, so installations that had already sent the step would send it
// again.
struct FTUEGameTrackingConst {
  // Joiners between the count and a detail, with an underscore at both ends: "1_time" + "_tab_" +
  // "new". They are plain pointers, so one side of each + has to be a std::string.
  struct Key {
    static constexpr const char* SKIN_NAME = "_name_";
    static constexpr const char* TAB = "_tab_";
    static constexpr const char* UNLOCK_TYPE = "_unlock_";
    static constexpr const char* LOCATION = "_at_";
  };
  // The unlock text goes into a name unchanged and names are compared exactly, so "Free" and
  // "free" would count as two steps.
  struct Value {
    static constexpr const char* UNLOCK_TYPE_FREE = "Free";
    static constexpr const char* UNLOCK_TYPE_COIN = "Coin";
    static constexpr const char* UNLOCK_TYPE_ADS = "RV";
  };
  // A text ending in an underscore is a prefix and needs a count or value after it; the others are
  // complete names.
  struct Event {
    static constexpr const char* AP = "vx_ap";
    static constexpr const char* LOADING_END = "vx_loading_end";
    static constexpr const char* SKIP_TUTORIAL = "vx_skip_tutorial";
    static constexpr const char* TUTORIAL_END = "vx_tutorial_end";
    // The one prefix here that is followed by a value instead of a count.
    static constexpr const char* LOADING_PERCENTAGE = "vx_loading_percentage_";
    static constexpr const char* AOA_SHOW = "vx_AOA_show_";
    static constexpr const char* AOA_CLICK = "vx_AOA_click_";
    static constexpr const char* AOA_FINISH = "vx_AOA_finish_";
    static constexpr const char* START_LOADING_INGAME = "vx_start_loading_ingame_";
    static constexpr const char* END_LOADING_INGAME = "vx_end_loading_ingame_";
    static constexpr const char* OPEN_UISPIN = "vx_open_UISpin_";
    static constexpr const char* SPIN_FREE = "vx_spin_free_";
    static constexpr const char* SPIN_RV = "vx_spin_rv_";
    static constexpr const char* CLOSE_UISPIN = "vx_close_UISpin_";
    static constexpr const char* OPEN_UIDAILYREWARD = "vx_open_UIDailyReward_";
    static constexpr const char* CLAIM_UIDAILYREWARD = "vx_claimed_UIDailyReward_";
    static constexpr const char* CLAIMX5_UIDAILYREWARD = "vx_claimX5_UIDailyReward_";
    static constexpr const char* CLOSE_UIDAILYREWARD = "vx_close_UIDailyReward_";
    static constexpr const char* OPEN_UISKIN = "vx_open_UISkin_";
    static constexpr const char* BUY_SKIN = "vx_click_buy_skin_";
    static constexpr const char* BUY_SKIN_SUCCESS = "vx_buy_skin_success_";
    static constexpr const char* CLOSE_UISKIN = "vx_close_UISkin_";
    static constexpr const char* WIN_X5 = "vx_winX5_";
    static constexpr const char* PAUSE_HOME = "vx_pauseHome_";
    static constexpr const char* PAUSE_RESTART = "vx_pauseRestart_";
    static constexpr const char* LOSE_INGAME = "vx_lose_ingame_";
    static constexpr const char* SONG_START = "vx_song_start_";
    static constexpr const char* SONG_END = "vx_song_end_";
    static constexpr const char* FULLADS_SHOW = "vx_fullads_show_";
    static constexpr const char* FULLADS_CLICK = "vx_fullads_click_";
    static constexpr const char* FULLADS_FINISH = "vx_fullads_finish_";
  };
};

}  // namespace lumo
