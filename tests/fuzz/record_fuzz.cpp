// Feeds bytes to the saved player record's reader, as a damaged or edited save would hold them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/lumo_user_data.h"
#include "app/storage/saved_data.h"

namespace {

template <class T>
void Read(std::string_view text) {
  try {
    const T record = T::template FromJSonString<T>(text);
    // What was read must write out and read back the same.
    const std::string saved = record.template ToJSonString<T>();
    if (T::template FromJSonString<T>(saved).template ToJSonString<T>() != saved) __builtin_trap();
  } catch (const lumo::JsonError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Read<LumoUserData>(text);
  Read<SavedData::GenericData>(text);
  Read<SavedData::InventoryData>(text);
  Read<SavedData::SessionData>(text);
  return 0;
}
