#include "services/event_file.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "services/sdk_worker.h"

namespace lumo {
namespace {

struct Target {
  std::filesystem::path file;
  uintmax_t maxBytes = 0;
  bool warned = false;
};

std::mutex targetLock;
std::optional<Target> target;

const ResetAtEndOfRun kReset([] {
  const std::lock_guard lock(targetLock);
  target.reset();
});

void Fix() {
  const std::lock_guard lock(targetLock);
  if (target) return;
  std::filesystem::path folder;
  try {
    folder = Paths::Data();
  } catch (const std::exception&) {
    // No data folder: the lines have nowhere to go, and are dropped.
  }
  const int limit = Settings::Int("analytics.maxFileBytes", 4 << 20);
  target = Target{folder.empty() ? folder : folder / EventFile::kFileName,
                  static_cast<uintmax_t>(std::max(limit, 1024))};
}

/// On the worker.
void Write(const std::string& line) {
  const std::lock_guard lock(targetLock);
  if (!target || target->file.empty()) return;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(target->file, error);
  if (!error && size + line.size() > target->maxBytes) {
    std::filesystem::path old = target->file;
    old.replace_filename("analytics.old.jsonl");
    std::filesystem::rename(target->file, old, error);
  }
  std::ofstream out(target->file, std::ios::app | std::ios::binary);
  out << line;
  out.flush();
  if (!out && !target->warned) {
    target->warned = true;
    Log::Warning("The analytics file {} cannot be written; events are dropped",
                 target->file.string());
  }
}

}  // namespace

void EventFile::Append(std::string_view sink, std::string_view name, Json params) {
  Fix();
  Json line = Json::Object{};
  line.Set("sink", sink);
  line.Set("name", name);
  line.Set("params", params.IsNull() ? Json(Json::Object{}) : std::move(params));
  SdkWorker::Post([text = line.Dump() + "\n"] { Write(text); });
}

void EventFile::Flush() { SdkWorker::Drain(); }

std::filesystem::path EventFile::Path() {
  Fix();
  const std::lock_guard lock(targetLock);
  return target->file;
}

}  // namespace lumo
