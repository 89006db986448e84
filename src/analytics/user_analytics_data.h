// The number of times each analytics event has been logged since install.
#pragma once

#include <map>
#include <string>

#include "app/storage/storage_data_base.h"

namespace lumo {

class UserAnalyticsData : public StorageDataBase {
 public:
  UserAnalyticsData() { saveName = name; }

  /// Under the exact name the caller wrote.
  std::map<std::string, int32_t> accumulatedCountDics;

  UserAnalyticsData LoadData() const { return StorageDataBase::LoadData<UserAnalyticsData>(); }
  void SaveData() const { StorageDataBase::SaveData<UserAnalyticsData>(); }
  void AddAccumulatedCount(const std::string& key) { ++accumulatedCountDics[key]; }
  int32_t GetAccumulatedCount(const std::string& key) const {
    const auto found = accumulatedCountDics.find(key);
    return found == accumulatedCountDics.end() ? 0 : found->second;
  }

  void Fields(auto& field) { field("accumulatedCountDics", accumulatedCountDics); }

 private:
  static constexpr const char* name = "BrassKiteAnalytics";
};

}  // namespace lumo
