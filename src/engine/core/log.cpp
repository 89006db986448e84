/*
 * Sends each line to a listener, a file and the terminal, whichever are set. One set of sinks
 * behind one mutex serves all threads. Open moves the earlier log aside and starts a fresh one;
 * Close stops the file and the echo but leaves the listener.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/time.h"

namespace lumo {
namespace {

/// A run that logs without end must not fill the disk.
constexpr size_t kMaxFileBytes = 16 << 20;

struct Sinks {
  std::mutex mutex;
  std::FILE* file = nullptr;
  size_t written = 0;
  double openedAt = 0;
  bool echo = false;
  Log::Listener listener;
  /// Read without the lock, by lines that may not be written at all.
  std::atomic<bool> verbose = false;
};

Sinks& TheSinks() {
  static Sinks sinks;
  return sinks;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  Sinks& sinks = TheSinks();
  const std::lock_guard lock(sinks.mutex);
  // Called with the mutex held, so a listener must not call Write or another method that locks it.
  if (sinks.listener) sinks.listener(level, line);
  if (!sinks.file && !sinks.echo) return;

  const std::string entry = fmt::format("{:9.3f} {} {}\n", MonotonicSeconds() - sinks.openedAt,
                                        "IWE"[static_cast<int>(level)], line);
  if (sinks.echo) std::fwrite(entry.data(), 1, entry.size(), stderr);
  if (sinks.file && sinks.written < kMaxFileBytes) {
    sinks.written += std::fwrite(entry.data(), 1, entry.size(), sinks.file);
    // Flushed at each line, so that a crash does not lose those already written.
    std::fflush(sinks.file);
  }
}

bool Log::Open(const std::filesystem::path& file, bool echoToTerminal) {
  // Comes before the lock below, since Close takes the same mutex.
  Close();
  // A first run has no file to rename, so a failure here is ignored.
  std::error_code noPreviousLog;
  std::filesystem::rename(file, file.string() + ".previous", noPreviousLog);

  Sinks& sinks = TheSinks();
  const std::lock_guard lock(sinks.mutex);
  sinks.file = std::fopen(file.c_str(), "we");
  sinks.written = 0;
  sinks.openedAt = MonotonicSeconds();
  sinks.echo = echoToTerminal;
  sinks.verbose = echoToTerminal;
  return sinks.file != nullptr;
}

void Log::Close() {
  Sinks& sinks = TheSinks();
  const std::lock_guard lock(sinks.mutex);
  if (sinks.file) std::fclose(sinks.file);
  sinks.file = nullptr;
  sinks.echo = false;
  sinks.verbose = false;
}

bool Log::IsVerbose() { return TheSinks().verbose; }

void Log::SetListener(Listener listener) {
  Sinks& sinks = TheSinks();
  const std::lock_guard lock(sinks.mutex);
  sinks.listener = std::move(listener);
}

}  // namespace lumo
