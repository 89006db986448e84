// The unlock progress of one skin, and the rules that decide what the player can do with it. The
// shop's items and the in-game panel share it, so that both keep the same record.
#pragma once

#include <functional>
#include <string>

#include "content/content_ids.h"
#include "content/unlock_type.h"

namespace lumo {

struct LumoUserData;
struct SkinDataData;

struct SkinUnlock {
  std::string m_skinID;
  UnlockType m_unlockType = UnlockType::NONE;
  int m_coinToUnlock = 0;
  int m_adsCountToUnlock = 0;
  int m_adsWatched = 0;

  /// What the item shows.
  struct Buttons {
    bool owned = false, ads = false, buy = false, use = false;
    std::string coinText, adsText;
  };

  /// The saved progress of the row's skin; a skin never shown before starts from its row, and is
  /// saved at once, so that the saved prices rule from then on.
  static SkinUnlock Load(const SkinDataData& row, LumoUserData& record);
  /// Takes the saved progress again, when there is one.
  void Reload(const LumoUserData& record);
  void Save(LumoUserData& record) const;

  /// Moves the skin to the owned list when its rules say so, and says what to show.
  Buttons Refresh(LumoUserData& record);
  /// One more watched ad, and the skin is owned once there are enough.
  void AddWatchedAd(LumoUserData& record);
  /// Spends the price and shows the new balance, or tells the player that there is not enough.
  /// True when bought.
  bool Buy();
  /// Counts one more watched ad; `rewarded` only decides the funnel's success event.
  void CountWatchedAd(bool rewarded);
  /// Asks for a rewarded ad, and counts it on the saved progress of that skin, so that it counts
  /// even when whoever asked is gone by then. `onCounted` runs after.
  static void WatchAd(const std::string& skinID, std::function<void()> onCounted);

  /// The kind a skin id belongs to, by its name.
  static TypeOfSkin KindOf(const std::string& skinID);
  /// The equipped id of that kind, in the player record.
  static std::string& Equipped(TypeOfSkin kind);
  static bool IsEquipped(const std::string& skinID) { return Equipped(KindOf(skinID)) == skinID; }

 private:
  Buttons Owned();
};

}  // namespace lumo
