// Collects the log's lines while it lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace lumo {

class LogCapture {
 public:
  LogCapture() {
    Log::SetListener([this](LogLevel, std::string_view line) {
      const std::lock_guard lock(m_mutex);
      m_lines.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetListener({}); }

  std::vector<std::string> Lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
  }
  /// The number of lines that contain `piece`.
  int Count(std::string_view piece) const {
    int count = 0;
    for (const std::string& line : Lines()) count += text::Contains(line, piece);
    return count;
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

}  // namespace lumo
