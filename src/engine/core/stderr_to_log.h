// Keeps what libraries print to the standard error stream off the terminal, and in the log.
#pragma once

#include <cstdio>
#include <string_view>

namespace lumo {

/// While it lives, whatever anything writes to file descriptor 2 is held aside; when it ends, each
/// line goes to the log at the info level, after `source`. Meant for a call into a library that
/// talks to the terminal, on the thread that makes it.
class StderrToLog {
 public:
  explicit StderrToLog(std::string_view source);
  ~StderrToLog();
  StderrToLog(const StderrToLog&) = delete;
  StderrToLog& operator=(const StderrToLog&) = delete;

 private:
  std::string_view m_source;
  std::FILE* m_held = nullptr;
  int m_terminal = -1;
};

}  // namespace lumo
