#include "analytics/tr_loading_time_tracker.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace lumo {

void TR_LoadingTimeTracker::OnCreate() {
  SingletonMono::OnCreate();
  m_startedTime = m_lastTrackedTime = Clock::now();
  LogAt("Time tracking starting", m_startedTime);
}

void TR_LoadingTimeTracker::LogTimeSinceStarted(const std::string& message) {
  LogAt(message, Clock::now());
}

void TR_LoadingTimeTracker::LogAt(const std::string& message, Clock::time_point now) {
  const std::string line = fmt::format(
      "{0}: [{1}s][+{2}s]", message, std::chrono::duration<double>(now - m_startedTime).count(),
      std::chrono::duration<double>(now - m_lastTrackedTime).count());
  m_lastTrackedTime = now;
  m_logCache.push_back(line);
  Log::Info("{}", line);
  DisplayDebugText(line);
}

void TR_LoadingTimeTracker::DisplayDebugText(const std::string& line) {
  if (!m_debugTextRef) return;
  if (m_debugTextRef->WipeFlag() == m_debugTextWipeFlag) return m_debugTextRef->SetDebugText(line);
  m_debugTextWipeFlag = m_debugTextRef->WipeFlag();
  for (const std::string& cached : m_logCache) m_debugTextRef->SetDebugText(cached);
}

}  // namespace lumo
