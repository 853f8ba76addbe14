#pragma once
// Whole-file reads with a size limit, and atomic whole-file writes: the new
// bytes go to a temporary file in the same folder, which is flushed to disk
// and renamed over the old file, so the file on disk is always either the old
// or the new whole file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reversi::data {

struct FileBytes {
  std::optional<std::vector<std::uint8_t>> bytes;
  std::string error;
  explicit operator bool() const { return bytes.has_value(); }
};

// Reads a regular file of at most `limit` bytes.
FileBytes ReadFileBounded(const std::string& path, std::size_t limit);

// The temporary file that WriteFileAtomically writes first.
std::string TemporaryPathFor(const std::string& path);

// Writes `path` + ".tmp", flushes it (fsync), renames it over `path` and
// flushes the folder. On failure the temporary file is removed, `path` is
// untouched and the error says what failed; empty on success.
std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace reversi::data
