// Finds the audio in an MP3 file: runs of frame headers that follow one another and agree, which
// the bytes of another kind of file almost never hold by chance.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

class Mp3Frames {
 public:
  explicit Mp3Frames(std::string_view bytes);

  /// Whether the file is an MP3: it begins with an ID3v2 tag, or with a run of frames.
  bool Found() const { return m_tagged || !m_runs.empty(); }
  bool HasFrames() const { return !m_runs.empty(); }
  /// The file from its first frame on, less what lies between and after its runs of frames other
  /// than tags. Only while it has frames.
  std::string_view Audio() const {
    return m_skipped == 0 ? m_bytes.substr(m_runs.front().begin) : std::string_view(m_audio);
  }
  /// Bytes after the first frame that are neither frames nor tags, and where the first of them is.
  size_t Skipped() const { return m_skipped; }
  size_t FirstSkipped() const { return m_firstSkipped; }

 private:
  struct Run {
    size_t begin, end, frames;
  };

  Run RunAt(size_t at) const;
  bool Whole(const Run& run) const;
  /// The first whole run that begins in [from, to), if any.
  std::optional<Run> FindRun(size_t from, size_t to) const;
  /// The size of the ID3v2 tag at `at`, or 0.
  size_t TagAt(size_t at) const;

  std::string_view m_bytes;
  bool m_tagged = false;
  std::vector<Run> m_runs;
  size_t m_skipped = 0, m_firstSkipped = 0;
  std::string m_audio;
};

}  // namespace lumo
