// The file of analytics lines that the local outside services write: one JSON object a line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace lumo {

/// A line is {"sink", "name", "params"}. Lines are written in order on the services' worker, never
/// on the frame. When the file passes its size limit it is moved aside to "analytics.old.jsonl",
/// so that two files at most are kept. A file that cannot be written costs only its lines.
class EventFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  /// Main thread only, for the first line of a run: that fixes the file.
  static void Append(std::string_view sink, std::string_view name, Json params);
  /// Waits until every line appended so far has been written.
  static void Flush();
  static std::filesystem::path Path();
};

}  // namespace lumo
