// Feeds bytes to the reader of the remote configuration document, as a fetch would bring them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/files.h"
#include "services/remote_config_service.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumo;
  RemoteConfigService::ReadDocument(
      files::WithoutByteOrderMark(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
