/*
 * Checks the clip, analyses it through AudioInfo and passes on the start, in seconds, of each
 * window that is left. A failed check reports through onError and ends the call, so at most one
 * callback runs, and either may be empty.
 */
#include "audio/analysis/note_generator.h"

#include "audio/analysis/audio_info.h"

namespace lumo {

void NoteGenerator::GetNoteData(const AudioClipPtr& clip, const CompleteAction& onComplete,
                                const ErrorAction& onError, const std::string& name) {
  auto fail = [&](const std::string& text) {
    if (onError) onError(text);
  };
  if (!clip) return fail("Clip is null: ");
  if (clip->Frames() == 0 || clip->Length() <= 0) return fail("Clip is null: " + name);

  AudioInfo info(*clip, name);
  if (info.Data.empty() || info.ChannelsData.empty()) return fail("Init audio info error: " + name);
  // Without a tempo GeneratePeaks returns no windows, which would look like a successful but empty
  // result.
  if (info.BPM <= 0) return fail("No tempo found: " + name);

  std::vector<float> onsets;
  for (const AudioInfo::PeakSampleInfo& window :
       info.GeneratePeaks(info.Data, info.Channels, false))
    onsets.push_back(static_cast<float>(window.begin.timeAppear));
  if (onComplete) onComplete(clip, onsets);
}

}  // namespace lumo
