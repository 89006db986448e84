// Follows one content playback at a time and reports its start, pauses, end and the moments it
// passes its thresholds, straight to the app platform's analytics.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace lumo {

class AudioSource;

/// One playback of a song on a source.
class Session {
 public:
  Session(std::string qrdId, std::string contentUrl, std::string songName, Ref<AudioSource> source,
          float startTime);

  Ref<AudioSource> Source() const { return _source; }
  void SetSource(Ref<AudioSource> source) { _source = source; }
  /// 36 characters with hyphens.
  const std::string& GUID() const { return _guid; }
  const std::string& QrdId() const { return _qrdId; }
  const std::string& ContentUrl() const { return _contentUrl; }
  const std::string& SongName() const { return _songName; }
  /// In milliseconds.
  int32_t PlaybackOffset() const { return _startOffset; }
  int32_t PlaybackPosition() const { return static_cast<int32_t>(_playbackPosition * 1000); }
  int ThresholdIndex = 0;

  void Start();
  void Stop(const std::string& reason);
  void Pause(const std::string& reason);
  void Resume(const std::string& reason);
  /// The last known position, while the source plays.
  void Refresh();

 private:
  Ref<AudioSource> _source;
  std::string _guid, _qrdId, _contentUrl, _songName;
  int32_t _startOffset = 0;
  float _playbackPosition = 0;
};

class SessionManager : public Component {
 public:
  bool activeTracking = true;
  bool activeDebug = true;
  /// Playback seconds, ascending.
  std::vector<int32_t> _thresholds{15, 30, 50};

  static SessionManager* Instance() { return instance.Get(); }

  void NewSession(Ref<AudioSource> source, const std::string& qrdId, const std::string& contentUrl,
                  const std::string& songName, float startTime);
  void SessionStart();
  void SessionStop(const std::string& reason);
  void SessionPause(const std::string& reason);
  void SessionResume(const std::string& reason);
  /// Reports at most one threshold a call.
  void CounterTime(int32_t seconds);

  void OnCreate() override;
  void OnFrame() override;

 private:
  static inline Ref<SessionManager> instance;
  std::shared_ptr<Session> session, _session;
  float _startTime = 0;
  int32_t _time = 0;
};

/// The playback events and their senders.
struct AnalyticsUtils {
  static constexpr const char* EVENT_SESSION_START = "content_playback_session_start";
  static constexpr const char* EVENT_SESSION_END = "content_playback_session_end";
  static constexpr const char* EVENT_SESSION_PAUSE = "content_playback_session_pause";
  static constexpr const char* EVENT_SESSION_RESUME = "content_playback_session_resume";
  static constexpr const char* EVENT_SESSION_THRESHOLD_HIT =
      "content_playback_session_threshold_hit";
  static constexpr const char* VALUE_SONG_START_FIRST = "song_start_first";
  static constexpr const char* VALUE_SONG_START_ENDLESS_LOOP = "song_start_endless_loop";

  static void Log_Session_Start(const Session& session, const std::string& startType);
  static void Log_Session_End(const Session& session, const std::string& reason);
  static void Log_SessionPause(const Session& session, const std::string& reason);
  static void Log_SessionResume(const Session& session, const std::string& reason);
  static void Log_ThresholdHit(const Session& session, int32_t threshold);
};

}  // namespace lumo
