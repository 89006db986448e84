/*
 * Builds the song list of the current tab and keeps the menu's side displays in step with the
 * record. The first two rows are the background and the tab strip, handed out by ProvideRow, and
 * the songs in m_ItemDataList follow them; browsing and search both rewrite that list and then
 * refresh the rows. OnCreate gathers the battle levels before Show filters them. Show also
 * restarts the free-spin countdown and opens the daily reward on a new date, while OnFrame docks
 * the strip and follows the banner.
 */
#include "screens/ui_main_menu.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_helper.h"
#include "ads/google_mobile_ads_manager.h"
#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/reward_tables.h"
#include "content/tables/song_table.h"
#include "content/tables/tab_table.h"
#include "engine//core/date_time.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_skin_manager.h"
#include "screens/tr_item_detail.h"
#include "screens/tr_item_detail_controller.h"
#include "screens/tr_main_menu_background.h"
#include "screens/tr_main_tab_controller.h"

namespace lumo {
namespace {

constexpr float kPreviewBpm = 102;

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }
GUIManager& Screens() { return *GUIManager::instance(); }

/// Another calendar date, not merely another day of the month: a month to the day apart is
/// another day too.
bool IsAnotherDay(const DateTime& last, const DateTime& now) {
  return now.DayNumber() != last.DayNumber();
}

/// The whole days that have passed, truncated: 26 hours is one day, whatever the dates.
int WholeDaysBetween(const DateTime& last, const DateTime& now) {
  constexpr double kSecondsInADay = 24 * 3600;
  return static_cast<int>(std::trunc(now.SecondsSince(last) / kSecondsInADay));
}

// Looks for the ID anywhere in the level's tab text, so one level can be on several tabs. An ID
// that is part of a longer one matches that too, so IDs must not contain each other.
bool IsOnTab(const LevelDataVXLData& level, const std::string& tabID) {
  return level.Tab.find(tabID) != std::string::npos;
}

std::string Lowered(std::string text) {
  // Taken as unsigned because tolower is undefined for most negative values, which a byte above
  // 127 can give as a plain char.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool IsSearchable(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' ||
         c == '.' || c == '-';
}

}  // namespace

void UIMainMenu::OnCreate() {
  LumoUserData& record = Record();
  // lastLogin is only read here. UpdateNoticeDotDailyReward moves it on later; doing so here would
  // hide the new date from it, and the reward would not open.
  if (IsAnotherDay(record.lastLogin, DateTime::Now())) {
    record.totalDaysPlayed += 1;
    GameTrackingManager::Instance()->productTracking.TrackDaysPlaying(record.totalDaysPlayed);
  }
  listBattleModeLevels =
      LevelDataVXLCollection::GetAllBattleModeLevels(LevelManager::Instance()->allLevels);
}

bool UIMainMenu::Show(const GUIParams& params) {
  if (const Ref<GoogleMobileAdsManager> banner = GoogleMobileAdsManager::Instance())
    banner->LoadBannerAd();
  Record().isFirstTimePlay = false;
  GameTrackingGlobalVariables::location = "Mainmenu";
  LevelManager& levels = *LevelManager::Instance();
  if (levels.currentTabID.empty()) {
    // The strip selects its first tab when it is built; start there, so the list is made once.
    const auto tabs = ConfigManager::Require<TabDataCollection>().GetAllTabsData();
    const auto first = std::ranges::min_element(tabs, {}, &TabDataData::OrderID);
    if (first != tabs.end()) levels.currentTabID = first->TabID;
  }
  // Comes before the uses of m_background and m_mainTabController below, since ProvideRow is what
  // sets them.
  RefreshItems(levels.currentTabID);
  RefreshBannerMask();
  if (m_mainTabController) m_mainTabController->SetAnchoredPosition(levels.currentMainTabPos);
  TR_SkinManager::Instance()->SetAnimationWithBPM(kPreviewBpm);
  DisplayCoin();
  if (m_background) {
    InitTimeForLuckyWheel();
    UpdateNoticeDotDailyReward();
  }
  if (const Ref<AdHelper> ads = AdHelper::Find()) {
    // Disconnecting first keeps a single connection even if Show runs twice without a Hide.
    ads->sig_onBannerDisplayStatusChanged.Disconnect(this);
    ads->sig_onBannerDisplayStatusChanged.Connect(this, [this](bool) { RefreshBannerMask(); });
  }
  levels.ActiveCameraInGame(false);
  SoundManager::Instance()->PlayBGMainMenuSound();
  return GUIBase::Show(params);
}

void UIMainMenu::Hide(const GUIParams& params) {
  if (const Ref<AdHelper> ads = AdHelper::Find())
    ads->sig_onBannerDisplayStatusChanged.Disconnect(this);
  // The remaining time is not lost by stopping: InitTimeForLuckyWheel works it out again from the
  // record.
  updateFreeSpinTime.Stop();
  if (ui::InputField* field = SearchField(); field && field->Object().IsActiveSelf()) {
    field->Object().SetActive(false);
  }
  GUIBase::Hide(params);
}

void UIMainMenu::OnFrame() {
  GUIBase::OnFrame();
  DockTabStrip();
  // The collapsible banner reports no change of its own: it is there once it has loaded.
  RefreshBannerMask();
}

void UIMainMenu::DisplayCoin() {
  if (m_background) m_background->DisplayMoneyText();
}

void UIMainMenu::SetNoticeDotDailyReward() {
  if (m_background)
    m_background->SetNoticeDotDailyReward(Record().todayClaimedState != ClaimState::AllClaimed);
}

// The list.

void UIMainMenu::RefreshItems(const std::string& tabID) {
  // Blank entries for the rows ahead of the songs, so that a row's index is also its index in this
  // vector.
  m_ItemDataList.assign(StartIndex, {});
  for (const LevelDataVXLData* level : listBattleModeLevels) {
    if (IsOnTab(*level, tabID)) m_ItemDataList.push_back({MenuItemType::LevelItemVXLData, level});
  }
  if (tabID != "newSTORY") {
    // The first song of the tab that is still locked leads the list.
    const auto locked = std::ranges::find_if(
        m_ItemDataList.begin() + StartIndex, m_ItemDataList.end(),
        [](const ItemMainMenuData& row) { return !Record().IsFreeLevel(*row.itemsTypeVXLData); });
    // Rotating lifts one song to the front and keeps the order of the rest: A, B, C, D with C the
    // first locked one becomes C, A, B, D.
    if (locked != m_ItemDataList.end())
      std::rotate(m_ItemDataList.begin() + StartIndex, locked, locked + 1);
  }
  if (!m_list->IsInitialized()) {
    m_list->Init(std::ssize(m_ItemDataList),
                 [this](ui::RecyclingList& list, int index) { return ProvideRow(list, index); });
  } else {
    ShowRowCount(true);
  }
  for (SceneObject* row : m_contentRectTrf->Object().Children()) {
    if (!row->IsActiveSelf()) continue;
    if (auto* card = row->Get<TR_ItemDetailController>()) card->PlayTransitionInAnimation();
  }
}

void UIMainMenu::ShowRowCount(bool resetPosition) {
  m_list->SetCount(std::ssize(m_ItemDataList), resetPosition);
  m_list->RefreshShownRows();
}

SceneObject* UIMainMenu::ProvideRow(ui::RecyclingList& list, int index) {
  if (index < 0 || index >= std::ssize(m_ItemDataList)) return nullptr;
  if (index == 0) {
    SceneObject& row = list.NewRow("Background");
    m_background = row.Get<TR_MainMenuBackground>();
    return &row;
  }
  if (index == 1) {
    SceneObject& row = list.NewRow("MainTabController");
    if (!m_mainTabController) {
      m_mainTabController = row.Get<TR_MainTabController>();
      m_mainTabController->BuildTabs();
    }
    return &row;
  }
  const bool mashup = LevelManager::Instance()->currentTabID == "MASHUP";
  SceneObject& row = list.NewRow(mashup ? "ItemMashupDetail" : "ItemDetail");
  const ItemMainMenuData& data = m_ItemDataList[index];
  auto& controller = *row.Get<TR_ItemDetailController>();
  controller.Init(data.type);
  if (data.type != MenuItemType::OtherItem) controller.Item->SetDetail(*data.itemsTypeVXLData);
  return &row;
}

// Moves the strip's panel between its list row and the fixed holder, only on the frame in which
// the offset crosses m_limitSize. With a limit of 300, going from 299 to 300 docks it, staying
// above does nothing, and 299 puts it back. m_isMainTabOut remembers the side.
void UIMainMenu::DockTabStrip() {
  if (!m_mainTabController) return;
  if (!m_mainTabPanel) m_mainTabPanel = m_mainTabController->GetPanel();
  const float offset = m_list->Offset().y;
  SceneObject* home = nullptr;
  if (offset >= m_limitSize && !m_isMainTabOut) {
    home = &m_mainTabLimit->Object();
    m_isMainTabOut = true;
  } else if (offset < m_limitSize && m_isMainTabOut) {
    home = &m_mainTabController->Object();
    m_isMainTabOut = false;
  }
  if (!home) return;
  m_mainTabPanel->Object().SetParent(home);
  m_mainTabPanel->SetAnchoredPosition({0, 0});
  if (m_mainTabBackdrop) m_mainTabBackdrop->SetActive(m_isMainTabOut);
}

void UIMainMenu::RefreshBannerMask() {
  const Ref<AdHelper> ads = AdHelper::Find();
  const Ref<GoogleMobileAdsManager> collapsible = GoogleMobileAdsManager::Instance();
  const bool shown =
      (ads && ads->IsBannerShown()) || (collapsible && collapsible->IsBannerLoaded());
  // OnFrame calls this every frame, so an unchanged state returns early. The mask's own active
  // flag is compared as well, which corrects a mask whose state differs from the remembered one.
  if (shown == m_bannerMaskShown && m_bottomBannerMask &&
      m_bottomBannerMask->IsActiveSelf() == shown)
    return;
  m_bannerMaskShown = shown;
  if (m_bottomBannerMask) m_bottomBannerMask->SetActive(shown);
  // The last cards scroll up clear of the banner rather than under it.
  auto& list = ui::RectTransform::Of(m_list->Object());
  const Vec2 min = list.OffsetMin();
  list.SetOffsets({min.x, shown ? kBottomBannerHeight : 0}, list.OffsetMax());
}

// Search.

ui::InputField* UIMainMenu::SearchField() const {
  if (!m_searchBtn) return nullptr;
  const auto& children = m_searchBtn->Object().Children();
  // The input field must stay the button's second child, as it is found by position.
  return children.size() > 1 ? children[1]->Get<ui::InputField>() : nullptr;
}

void UIMainMenu::EditorBinding_Search() {
  ui::InputField* field = SearchField();
  if (!field) return;
  // The button works as a switch: a second press closes the field, and RefreshItems brings back
  // the tab's normal rows and their order.
  if (field->Object().IsActiveSelf()) {
    RefreshItems(LevelManager::Instance()->currentTabID);
    field->Object().SetActive(false);
    return;
  }
  CreateTabSearch(listBattleModeLevels, LevelManager::Instance()->currentTabID);
  field->Object().SetActive(true);
  field->SetText("");
  m_currentSearchText.clear();
  field->Focus();
}

void UIMainMenu::CreateTabSearch(const LevelList& levels, const std::string& tabId) {
  LevelList found;
  for (const LevelDataVXLData* level : levels) {
    if (IsOnTab(*level, tabId)) found.push_back(level);
  }
  ShowSearchRows(found);
}

void UIMainMenu::ShowSearchRows(const LevelList& levels) {
  // Shrinks to the leading entries, dropping the songs but keeping the places of the background
  // and the strip. The scroll position is not reset, unlike on a tab change.
  m_ItemDataList.resize(StartIndex);
  for (const LevelDataVXLData* level : levels)
    m_ItemDataList.push_back({MenuItemType::LevelItemSearch, level});
  ShowRowCount(false);
}

std::string UIMainMenu::CleanSearchText(std::string_view text) {
  std::string clean;
  for (const char c : text) {
    if (IsSearchable(c)) clean += c;
  }
  // The length is checked after filtering, so dropped characters do not use up the limit: Boss!#1
  // counts as Boss1. The size test matters, since resize alone would pad a short text with null
  // characters.
  if (clean.size() > MAXIMUM_SEARCH_TEXT_LENGTH) clean.resize(MAXIMUM_SEARCH_TEXT_LENGTH);
  return clean;
}

void UIMainMenu::SearchInProgress(const std::string& text) {
  m_currentSearchText = CleanSearchText(text);
  UpdateInputField(m_currentSearchText);
}

void UIMainMenu::UpdateInputField(const std::string& text) {
  const std::string& tabID = LevelManager::Instance()->currentTabID;
  if (text.empty()) return CreateTabSearch(listBattleModeLevels, tabID);
  // Only the catalogue is searched, so that a song hidden from it is never found.
  const std::string wanted = Lowered(text);
  LevelList found;
  for (const LevelDataVXLData* level : LevelManager::Instance()->allLevels) {
    if (IsOnTab(*level, tabID) &&
        Lowered(level->GetSongData().SongName).find(wanted) != std::string::npos)
      found.push_back(level);
  }
  ShowSearchRows(found);
}

// The wheel's free spin.

void UIMainMenu::InitTimeForLuckyWheel() {
  const double period = GamePlayConstant::Instance()->TIME_TO_NEXT_FREE_SPIN;
  // A fresh record's last spin is at the start of the calendar, too long ago for an int.
  const double elapsed = std::trunc(DateTime::Now().SecondsSince(Record().timeLastFreeSpin));
  // With a period of 14400 s, 4000 elapsed leave 10400 and 20000 leave 0; a last spin that lies in
  // the future, after the clock was set back, leaves the full 14400. The clamp is done in double,
  // before the cast.
  remainTimeForFreeSpin = static_cast<int>(std::clamp(period - elapsed, 0.0, period));
  UpdateNoticeDotLuckyWheel();
}

void UIMainMenu::UpdateNoticeDotLuckyWheel() {
  // Stopped first, or two countdowns would run and take off two seconds each second.
  updateFreeSpinTime.Stop();
  updateFreeSpinTime = StartRoutine(CountDownFreeSpin());
}

// The signal carries each new value down to 0, at which the wheel offers its free spin. If nothing
// is left at the start, the loop is skipped and the dot comes on at once.
Routine UIMainMenu::CountDownFreeSpin() {
  if (m_background) m_background->SetNoticeDotLuckyWheel(false);
  while (remainTimeForFreeSpin > 0) {
    co_await Seconds(1);
    remainTimeForFreeSpin -= 1;
    sig_onUpdateLuckyWheelTime.Emit(remainTimeForFreeSpin);
  }
  if (m_background) m_background->SetNoticeDotLuckyWheel(true);
}

// The daily reward.

void UIMainMenu::UpdateNoticeDotDailyReward() {
  LumoUserData& record = Record();
  const DateTime now = DateTime::Now();
  if (IsAnotherDay(record.lastLogin, now)) {
    const int slots = ConfigManager::Require<DailyRewardDataCollection>().Count();
    // A login on Monday at 10:00 followed by one on Wednesday at 09:00 is 47 hours, one whole day,
    // and the streak goes on; at 11:00 it is 49 hours, two whole days, and it restarts at slot 0.
    const bool missedADay = WholeDaysBetween(record.lastLogin, now) >= 2;
    record.dayIndex = missedADay ? 0 : record.dayIndex + 1;
    // After the last slot the streak begins again at the first.
    if (slots > 0 && record.dayIndex >= slots) record.dayIndex = 0;
    record.todayClaimedState = ClaimState::ClaimedFree;
    // Moving the date on lets this branch run once per date; reopening the menu on the same day
    // only refreshes the dot.
    record.lastLogin = now;
    Screens().ShowGUI(GUIName::GUI_UIDailyRewardHandler);
  }
  SetNoticeDotDailyReward();
}

// The buttons.

void UIMainMenu::EditorBinding_OpenPvP() {
  SoundManager::Instance()->PlayClickButtonSound();
  Screens().ShowGUI(GUIName::GUI_UIPvPHandler);
}

void UIMainMenu::EditorBinding_Settings() {
  SoundManager::Instance()->PlayClickButtonSound();
  Screens().ShowGUI(GUIName::GUI_UISettingsHandler);
}

void UIMainMenu::EditorBinding_Skin() {
  SoundManager::Instance()->PlayClickButtonSound();
  Screens().ShowGUI(GUIName::GUI_UISkinHandler);
  // The menu makes way only for a shop that is there to take its place.
  if (Screens().GetHandler<GUIHandlerBase>(GUIName::GUI_UISkinHandler))
    Screens().HideGUI(GUIName::GUI_UIMainMenuHandler);
}

// The menu is not hidden here, because Hide would stop the countdown that feeds the wheel's clock.
void UIMainMenu::EditorBinding_LuckyWheel() {
  SoundManager::Instance()->PlayClickButtonSound();
  Screens().ShowGUI(GUIName::GUI_UILuckyWheelHandler);
}

void UIMainMenu::EditorBinding_DailyReward() {
  SoundManager::Instance()->PlayClickButtonSound();
  Screens().ShowGUI(GUIName::GUI_UIDailyRewardHandler);
}

}  // namespace lumo
