// Feeds bytes to the reader of the A/B test list that remote configuration carries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analytics/ab_test_manager_base.h"
#include "engine/core/record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  using namespace lumo::TFramework::ABTest;
  try {
    auto list = FromJson<ListABTestModel>(
                    Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size)))
                    .listABTest;
    for (ABTestModel& model : list) model.GetState();
  } catch (const JsonError&) {
  }
  return 0;
}
