/*
 * Fetches the sample content in a routine and logs the notes decoded from it. Load starts Fetch,
 * which waits for the request and hands its bytes to LoadContent. LoadFile stands apart from that
 * path and reads from disk directly.
 */
#include "content/midi/sample_read_contents.h"

#include <fstream>
#include <iterator>

#include "content/midi/content_note_generator.h"
#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/io/web_request.h"

namespace lumo {

using namespace SongContent;

void SampleReadContents::Load() {
  const std::string path = Paths::Streaming().string() + "/" + std::string(kFileName);
  Log::Info("Load Content In:{}", path);
  StartRoutine(Fetch(path));
}

// `path` is taken by value so that the coroutine owns it; Load's local string may be gone when the
// routine resumes.
Routine SampleReadContents::Fetch(std::string path) {
  const auto request = WebRequest::Get(path);
  co_await WaitUntil([&] { return request->IsDone(); });
  Log::Warning("Size Of File:{}", request->Bytes().size());
  LoadContent(request->Bytes());
}

void SampleReadContents::LoadContent(std::string_view bytes) {
  NoteGeneration::LoadFileContent(
      bytes, Difficulty::Advanced,
      [](const std::vector<NoteData>& notes) {
        Log::Warning("Here is the result of Content Tool");
        Log::Warning("Each note has two keys: timeAppear and stringIndex");
        std::string table = "ID\tIndex\t TimeAppear:";
        for (const NoteData& note : notes)
          table += fmt::format("\n{}\t{}\t{}", note.noteOrder, note.stringIndex, note.timeAppear);
        Log::Warning("{}", table);
      },
      [](const std::string& text) { Log::Error("Error:{}", text); });
}

std::optional<std::string> SampleReadContents::LoadFile(const std::string& filePath) {
  std::error_code error;
  // The error_code overload returns false on failure instead of throwing. An existing empty file
  // gives an empty string, not nullopt.
  if (filePath.empty() || !std::filesystem::is_regular_file(filePath, error)) return std::nullopt;
  std::ifstream file(filePath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace lumo
