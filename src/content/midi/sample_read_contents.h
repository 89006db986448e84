// Reads the sample song content from the streaming assets and logs its notes; for trying the
// content reader from a scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/object/component.h"

namespace lumo {

class SampleReadContents : public Component {
 public:
  static constexpr std::string_view kFileName = "Content_Sample.bin";

  /// Fetches the sample and logs what it holds.
  void Load();
  /// Logs the notes of the Advanced band of encrypted content, or why there are none.
  void LoadContent(std::string_view bytes);

  /// The file's bytes; nothing for an empty path or a missing file.
  static std::optional<std::string> LoadFile(const std::string& filePath);

 private:
  Routine Fetch(std::string path);
};

}  // namespace lumo
