// Records from the platform's capture devices into rings of samples that a source can play,
// live or as a clip once done. Main thread only, unless it says otherwise.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_processor.h"

namespace lumo {

/// Mono samples at one rate, written by the capture thread and read by any other.
class MicrophoneRecording : public std::enable_shared_from_this<MicrophoneRecording> {
 public:
  MicrophoneRecording(int seconds, int frequency, bool loop);

  int Frequency() const { return m_frequency; }
  bool IsLooping() const { return m_loop; }
  /// Frames written since the start, which a looping ring has wrapped past.
  size_t Written() const { return m_written.load(std::memory_order_acquire); }

  /// The capture side. A ring that does not loop stops at its end. Any thread, one at a time.
  void Write(const float* samples, size_t count);
  /// What has been recorded, oldest first. Null before anything is.
  AudioClipPtr ToClip() const;
  /// Plays the recording as it comes in, about a tenth of a second behind it, in place of
  /// whatever the source plays. The recording must be held by a shared pointer.
  std::shared_ptr<AudioProcessor> LivePlayer() const;

  /// The sample `frame` frames from the start, 0 when it is not in the ring. Any thread.
  float At(size_t frame) const;

 private:
  std::vector<float> m_ring;
  int m_frequency;
  bool m_loop;
  std::atomic<size_t> m_written = 0;
};

class Microphone {
 public:
  /// The capture devices' names; none until the platform's audio has been started.
  static std::vector<std::string> Devices();
  /// 0 and 0 when the device takes any rate.
  static void GetDeviceCaps(std::string_view device, int& minFreq, int& maxFreq);
  /// An empty name is the default device. Null, with a warning, if it cannot be opened.
  static std::shared_ptr<MicrophoneRecording> Start(std::string_view device, bool loop,
                                                    int lengthSec, int frequency);
  static bool IsRecording(std::string_view device);
  static void End(std::string_view device);
  /// Recording needs no permission on this platform.
  static bool HasUserAuthorizedPermission() { return true; }
};

}  // namespace lumo
