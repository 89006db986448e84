// One launch of the real scene on the headless host, over a data folder that outlives it.
#pragma once

#include <optional>
#include <string>

#include "engine/host/headless_host.h"
#include "support/temp_dir.h"

namespace lumo {

struct LumoUserData;

/// Fails the test on any fault.
class Launch {
 public:
  static constexpr const char* kRecordKey = "StorageData";

  /// `record`, when given, is the stored player record before the scene is made.
  explicit Launch(const TempDir& folder, std::optional<std::string> record = {});
  ~Launch();

  static LumoUserData& Record();
  /// The record's text in the preference store.
  static std::string Stored();
  void Step(int frames);
  void Quit();

 private:
  HeadlessHost m_host;
};

}  // namespace lumo
