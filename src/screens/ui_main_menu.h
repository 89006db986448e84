// The hub screen: one scrolling list of a header, the tab strip and a card for every level of the
// chosen tab, with a search by song name. While shown it counts down to the next free spin of the
// wheel, and on the first visit of a day it moves the daily-reward streak on.
#pragma once

#include <string>
#include <vector>

#include "app/gui/gui_base.h"
#include "content/tables/level_table.h"
#include "screens/item_main_menu_data.h"

namespace lumo {

namespace ui {
class RectTransform;
class Button;
class InputField;
class RecyclingList;
}  // namespace ui

class TR_MainMenuBackground;
class TR_MainTabController;

class UIMainMenu : public GUIBase {
 public:
  using TimeEvent = Signal<int>;

  /// The height of the bottom banner, which the list leaves free while it shows.
  static constexpr float kBottomBannerHeight = 56;

  static constexpr int MAXIMUM_SEARCH_TEXT_LENGTH = 15;
  static constexpr int StartIndex = 2;

  Ref<ui::RecyclingList> m_list;
  /// Shown exactly while the bottom banner is.
  Ref<SceneObject> m_bottomBannerMask;
  Ref<ui::RectTransform> m_contentRectTrf;
  LevelList listBattleModeLevels;
  Ref<TR_MainTabController> m_mainTabController;
  /// Where the tab strip docks, at the top of the screen.
  Ref<ui::RectTransform> m_mainTabLimit;
  /// The scroll offset from which the strip stays docked.
  float m_limitSize = 0;
  Ref<ui::RectTransform> m_mainTabPanel;
  /// Behind the strip while it is docked, so the cards pass under it.
  Ref<SceneObject> m_mainTabBackdrop;
  bool m_isMainTabOut = true;
  Ref<TR_MainMenuBackground> m_background;
  std::vector<ItemMainMenuData> m_ItemDataList;
  int remainTimeForFreeSpin = 0;
  TimeEvent sig_onUpdateLuckyWheelTime;
  RoutineHandle updateFreeSpinTime;
  /// Its second child holds the search field.
  Ref<ui::Button> m_searchBtn;
  std::string m_currentSearchText;

  void OnCreate() override;
  bool Show(const GUIParams& params = {}) override;
  void Hide(const GUIParams& params = {}) override;
  void OnFrame() override;

  void DisplayCoin();
  void SetNoticeDotDailyReward();
  void InitTimeForLuckyWheel();
  void UpdateNoticeDotLuckyWheel();
  void LoadTabContent(const std::string& tabID) { RefreshItems(tabID); }
  void RefreshItems(const std::string& tabID);
  void RefreshSearchItems(const std::string& tabId) {
    CreateTabSearch(listBattleModeLevels, tabId);
  }
  void UpdateNoticeDotDailyReward();

  void EditorBinding_OpenPvP();
  void EditorBinding_Settings();
  void EditorBinding_Skin();
  void EditorBinding_LuckyWheel();
  void EditorBinding_DailyReward();
  void EditorBinding_Search();
  void SearchInProgress(const std::string& text);

  /// What the search field takes of a typed text.
  static std::string CleanSearchText(std::string_view text);
  ui::InputField* SearchField() const;

 private:
  SceneObject* ProvideRow(ui::RecyclingList& list, int index);
  void CreateTabSearch(const LevelList& levels, const std::string& tabId);
  void UpdateInputField(const std::string& text);
  /// Puts search rows for these levels from StartIndex on, and keeps the scroll position.
  void ShowSearchRows(const LevelList& levels);
  void ShowRowCount(bool resetPosition);
  void DockTabStrip();
  /// Keeps the mask, and the foot of the list above it, in step with the banners at the foot.
  void RefreshBannerMask();
  bool m_bannerMaskShown = false;
  Routine CountDownFreeSpin();
};

}  // namespace lumo
