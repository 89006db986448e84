/*
 * Builds playback sessions and turns their milestones into analytics events. SessionManager holds
 * the current Session and forwards start, stop, pause and resume to it; the Session passes itself
 * to AnalyticsUtils, which adds the one parameter special to that event and sends it. Each frame
 * the manager refreshes the playback position and checks the next threshold. NewSession has to
 * come before the other calls, which do nothing until a session exists.
 */
#include "analytics/session_manager.h"

#include <random>

#include <fmt/format.h>

#include "analytics/event_params.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "services/analytics_service.h"

namespace lumo {
namespace {

// Sessions hold no link to their manager, so the flag is looked up through the instance; with no
// manager, debugging counts as off.
bool Debugging() {
  const SessionManager* manager = SessionManager::Instance();
  return manager && manager->activeDebug;
}

// Makes a random identifier in the version 4 UUID layout: 32 hex digits in groups of 8, 4, 4, 4
// and 12, which with four hyphens gives 36 characters.
std::string NewGuid() {
  std::random_device chance;
  // The cast comes before the shift because shifting a 32-bit value by 32 is undefined. Two draws
  // fill the 64-bit seed.
  std::mt19937_64 bits(static_cast<uint64_t>(chance()) << 32 | chance());
  // Clears the top four bits of the low 16 and sets them to 4, so the third group always starts
  // with the version digit 4.
  const uint64_t high = (bits() & ~0xf000ULL) | 0x4000ULL;
  // Forces the two highest bits to binary 10, the UUID variant, so the fourth group starts with 8,
  // 9, a or b.
  const uint64_t low = (bits() & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                     high & 0xffff, low >> 48, low & 0xffffffffffffULL);
}

/// Every value travels as text, in the order given.
void LogEvent(const std::string& name, const EventParams& params) {
  std::vector<AnalyticsParameter> parameters;
  std::string dump = "event: " + name + "\n";
  for (const auto& [key, value] : params) {
    parameters.push_back({key, ToText(value)});
    dump += fmt::format("\t{{ {} : {} }}\n", key, ToText(value));
  }
  // The dump contains braces, so it is passed as an argument and not as the format string.
  Log::Info("{}", dump);
  AnalyticsService::Current().LogEvent(name, parameters);
}

// Puts the six parameters common to all playback events first and the event's own one last. The
// position is the one stored by the latest Refresh, not read from the source here.
void Send(const char* event, const Session& session, const char* lastKey, EventValue last) {
  EventParams params{{"playback_session_GUID", session.GUID()},
                     {"qrd_song_id", session.QrdId()},
                     {"content_URL", session.ContentUrl()},
                     {"playback_position", session.PlaybackPosition()},
                     {"playback_start_offset", session.PlaybackOffset()},
                     {"song_name", session.SongName()}};
  params.Set(lastKey, std::move(last));
  LogEvent(event, params);
}

}  // namespace

// The start time comes in seconds and is kept in whole milliseconds, cut toward zero: 1.5 becomes
// 1500.
Session::Session(std::string qrdId, std::string contentUrl, std::string songName,
                 Ref<AudioSource> source, float startTime)
    : _source(source),
      _guid(NewGuid()),
      _qrdId(std::move(qrdId)),
      _contentUrl(std::move(contentUrl)),
      _songName(std::move(songName)),
      _startOffset(static_cast<int32_t>(startTime * 1000)) {}

void Session::Start() {
  if (Debugging()) Log::Info("--session Start");
  AnalyticsUtils::Log_Session_Start(*this, AnalyticsUtils::VALUE_SONG_START_FIRST);
}

void Session::Stop(const std::string& reason) {
  if (Debugging()) Log::Info("--session Stop");
  AnalyticsUtils::Log_Session_End(*this, reason);
}

void Session::Pause(const std::string& reason) {
  if (Debugging()) Log::Info("--session Pause");
  AnalyticsUtils::Log_SessionPause(*this, reason);
}

void Session::Resume(const std::string& reason) {
  if (Debugging()) Log::Info("--session Resume : {}", reason);
  AnalyticsUtils::Log_SessionResume(*this, reason);
}

void Session::Refresh() {
  // While the source is paused or stopped the old value stays, so a pause or end event still
  // reports where playback had got to.
  if (_source && _source->IsPlaying()) _playbackPosition = _source->Time();
}

void SessionManager::OnCreate() {
  // A second manager destroys its own object and leaves the first one registered, so the running
  // session is not lost.
  if (instance && instance.Get() != this) return Object().Destroy();
  instance = this;
  // Only an object without a parent is kept across scene loads here; a child shares the fate of
  // its parent.
  if (!Object().Parent()) Object().KeepAcrossLoads();
}

void SessionManager::NewSession(Ref<AudioSource> source, const std::string& qrdId,
                                const std::string& contentUrl, const std::string& songName,
                                float startTime) {
  // With tracking off, the previous session stays in place untouched.
  if (!activeTracking) return;
  if (activeDebug) {
    Log::Info("--NewSession qrdid : {} contenturl : {} songname : {} starttime : {}", qrdId,
              contentUrl, songName, startTime);
  }
  // Both pointers share one new session: session serves the start, stop, pause and resume calls,
  // _session the per-frame work, so they must be replaced together. The new object starts at
  // threshold 0. No end event is sent for the session being replaced; that takes a SessionStop
  // beforehand.
  session = _session = std::make_shared<Session>(qrdId, contentUrl, songName, source, startTime);
  _startTime = startTime;
}

void SessionManager::SessionStart() {
  if (activeTracking && session) session->Start();
}
void SessionManager::SessionStop(const std::string& reason) {
  if (activeTracking && session) session->Stop(reason);
}
void SessionManager::SessionPause(const std::string& reason) {
  if (activeTracking && session) session->Pause(reason);
}
void SessionManager::SessionResume(const std::string& reason) {
  if (activeTracking && session) session->Resume(reason);
}

void SessionManager::CounterTime(int32_t seconds) {
  // The index belongs to the session and counts the thresholds already reported; once it equals
  // the list size there is nothing left to report.
  if (!_session || _session->ThresholdIndex >= static_cast<int>(_thresholds.size())) return;
  const int32_t threshold = _thresholds[_session->ThresholdIndex];
  // Reaching the threshold exactly counts as a hit. If playback jumps to 52 seconds with nothing
  // reported yet, three successive calls report 15000, 30000 and 50000.
  if (seconds < threshold) return;
  // Moving on before sending keeps each threshold to one report per session.
  ++_session->ThresholdIndex;
  if (activeDebug) Log::Info("--Log_ThresholdHit {}", threshold * 1000);
  AnalyticsUtils::Log_ThresholdHit(*_session, threshold * 1000);
}

// Runs the position refresh and the threshold check; needs tracking on, a session and a source
// that still exists.
void SessionManager::OnFrame() {
  if (!activeTracking || !_session || !_session->Source()) return;
  _session->Refresh();
  const float played = _session->Source()->Time();
  // Thresholds count from the session's start offset, not from the beginning of the audio: started
  // at 10 seconds and now at 25.4, the session has played 15 whole seconds, which hits the first
  // default threshold.
  if (played - static_cast<float>(_time) >= 1)
    CounterTime(static_cast<int32_t>(played - _startTime));
}

void AnalyticsUtils::Log_Session_Start(const Session& session, const std::string& startType) {
  Send(EVENT_SESSION_START, session, "start_type", startType);
}
void AnalyticsUtils::Log_Session_End(const Session& session, const std::string& reason) {
  Send(EVENT_SESSION_END, session, "end_reason", reason);
}
void AnalyticsUtils::Log_SessionPause(const Session& session, const std::string& reason) {
  Send(EVENT_SESSION_PAUSE, session, "pause_reason", reason);
}
void AnalyticsUtils::Log_SessionResume(const Session& session, const std::string& reason) {
  Send(EVENT_SESSION_RESUME, session, "resume_reason", reason);
}
// Expects milliseconds, as CounterTime passes them, in the same unit as the position and offset
// sent beside it.
void AnalyticsUtils::Log_ThresholdHit(const Session& session, int32_t threshold) {
  Send(EVENT_SESSION_THRESHOLD_HIT, session, "threshold_level", threshold);
}

}  // namespace lumo
