/*
 * Serves the head and the body as one stream, with a single position counted from the start of the
 * head.
 */
#include "engine/audio/memory_file.h"

#include <algorithm>
#include <cstdio>

namespace lumo {

int64_t MemoryFile::Size() const { return std::ssize(head) + std::ssize(body); }

int64_t MemoryFile::Seek(int64_t offset, int from) {
  const int64_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? position : Size();
  return position = base + std::clamp(offset, -base, Size() - base);
}

int64_t MemoryFile::Read(void* to, int64_t count) {
  char* out = static_cast<char*>(to);
  int64_t copied = 0;
  if (position < std::ssize(head)) copied = static_cast<int64_t>(head.copy(out, count, position));
  // A read can straddle the seam: with a head of 44 bytes, 10 bytes from position 40 take 4 from
  // the head and 6 from the body.
  if (copied < count && position + copied >= std::ssize(head)) {
    const size_t from = position + copied - head.size();
    if (from < body.size())
      copied += static_cast<int64_t>(body.copy(out + copied, count - copied, from));
  }
  position += copied;
  return copied;
}

}  // namespace lumo
