// Turns a clip into onset times, candidate times for notes, in one call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lumo {

class NoteGenerator {
 public:
  using CompleteAction = std::function<void(const AudioClipPtr&, const std::vector<float>&)>;
  using ErrorAction = std::function<void(const std::string&)>;

  /// Runs the whole analysis before it returns, and answers through one of the two. `name` is
  /// the clip's, for the messages.
  static void GetNoteData(const AudioClipPtr& clip, const CompleteAction& onComplete = {},
                          const ErrorAction& onError = {}, const std::string& name = {});
};

}  // namespace lumo
