/*
 * Keeps the reported device facts and the vibration tally per run, so a new run starts from the
 * defaults again. The identifier is looked for in three places in turn: the value set in Info, the
 * fixed headless one, then a file in the data folder.
 */
#include "engine/host/device.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/run.h"
#include "engine/host/application.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace lumo {
namespace {

constexpr std::string_view kHeadlessIdentifier = "0123456789abcdef0123456789abcdef";

struct Vibrator {
  int count = 0;
  int64_t lastMilliseconds = 0;
};

}  // namespace

DeviceInfo& Device::Info() { return PerRun<DeviceInfo>(); }

std::string Device::UniqueIdentifier() {
  if (!Info().uniqueIdentifier.empty()) return Info().uniqueIdentifier;
  if (Application::IsHeadless()) return std::string(kHeadlessIdentifier);
  const std::filesystem::path file = Paths::Data() / "device-id";
  std::string id = files::Read(file).value_or("");
  // A file that cannot be read counts as empty, so it fails this length test just as a cut-off one
  // does. Four draws of eight hex digits make 32 characters, which pass it next time.
  if (id.size() != kHeadlessIdentifier.size()) {
    std::random_device chance;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    files::Write(file, id);
  }
  return id;
}

void Device::Vibrate(int64_t milliseconds) {
  PerRun<Vibrator>() = {VibrationCount() + 1, milliseconds};
}

int Device::VibrationCount() { return PerRun<Vibrator>().count; }

int64_t Device::LastVibrationMilliseconds() { return PerRun<Vibrator>().lastMilliseconds; }

}  // namespace lumo
