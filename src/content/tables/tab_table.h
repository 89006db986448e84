// The tabs of the song catalogue.
#pragma once

#include <span>

#include "content/csv_table.h"

namespace lumo {

struct TabDataData {
  int OrderID = 0;
  /// A member of Tabs. A level is listed under the tab when its own Tab text contains this.
  std::string TabID;
  std::string Name;
  float Width = 0;
  bool IsSprite = false;

  auto Columns() { return std::tie(OrderID, TabID, Name, Width, IsSprite); }
};

class TabDataCollection : public CsvTable<TabDataCollection, TabDataData> {
 public:
  std::span<const TabDataData> GetAllTabsData() const { return {begin(), end()}; }
};

}  // namespace lumo
