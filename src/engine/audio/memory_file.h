// A file in memory, read as a header of our own followed by bytes of the original, for the
// decoding libraries' callbacks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumo {

struct MemoryFile {
  std::string head;
  std::string_view body;
  int64_t position = 0;

  int64_t Size() const;
  /// `from` is SEEK_SET, SEEK_CUR or SEEK_END. A seek past either end stops there, as the sound
  /// file library expects; the new position is returned.
  int64_t Seek(int64_t offset, int from);
  /// The number of bytes read: fewer than `count` at the end.
  int64_t Read(void* to, int64_t count);
};

}  // namespace lumo
