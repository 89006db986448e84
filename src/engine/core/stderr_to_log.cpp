/*
 * Points descriptor 2 at a temporary file while the object lives, then restores it and logs what
 * was gathered, skipping blank lines.
 */
#include "engine/core/stderr_to_log.h"

#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace lumo {

StderrToLog::StderrToLog(std::string_view source) : m_source(source) {
  // Text buffered earlier goes out to its old destination before the switch.
  std::fflush(stderr);
  m_held = std::tmpfile();
  if (!m_held) return;
  m_terminal = dup(STDERR_FILENO);
  if (m_terminal < 0 || dup2(fileno(m_held), STDERR_FILENO) < 0) {
    // Undone completely, so that a null m_held tells the destructor there is nothing to restore.
    if (m_terminal >= 0) close(m_terminal);
    m_terminal = -1;
    std::fclose(m_held);
    m_held = nullptr;
  }
}

StderrToLog::~StderrToLog() {
  if (!m_held) return;
  std::fflush(stderr);
  dup2(m_terminal, STDERR_FILENO);
  close(m_terminal);
  std::string text;
  // The duplicated descriptor shares this file's offset, which the writes have left at the end.
  std::rewind(m_held);
  char buffer[4096];
  for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, m_held)) > 0;)
    text.append(buffer, read);
  std::fclose(m_held);
  for (const std::string_view line : text::Split(text, '\n'))
    if (!text::Trim(line).empty()) Log::Info("{}: {}", m_source, text::Trim(line));
}

}  // namespace lumo
