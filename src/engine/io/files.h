// Whole-file reads and writes, from any thread. Here, as elsewhere, bytes are held in a
// std::string.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumo::files {

inline constexpr size_t kMaxBytes = size_t{64} << 20;

/// Nothing if it is not a regular file, cannot be read, or is larger than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& file, size_t maxBytes = kMaxBytes);

/// Creates the file's folder and replaces the file atomically: an interruption leaves the old
/// content or the new. A failure is logged, and leaves the old.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// Whether that is a regular file.
bool Exists(const std::filesystem::path& file);
/// True if a file was there and is now gone.
bool Remove(const std::filesystem::path& file);

std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace lumo::files
