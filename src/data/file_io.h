#pragma once
// Whole-file reads with a size limit, and atomic whole-file writes: the new
// bytes go to a temporary file of a unique name in the same folder, created
// exclusively, which is flushed to disk and renamed over the old file, so the
// file on disk is always either the old or the new whole file, even with
// several writers at once.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reversi::data {

struct FileBytes {
  enum class Failure {
    NONE,
    MISSING,     // no file of that name
    UNREADABLE,  // there is something, but it cannot be read (permissions, I/O, a folder, a FIFO)
    TOO_LARGE,   // a regular file above the limit: damaged content
  };
  std::optional<std::vector<std::uint8_t>> bytes;
  std::string error;
  Failure failure = Failure::NONE;
  explicit operator bool() const { return bytes.has_value(); }
};

// Reads a regular file of at most `limit` bytes, never blocking on a FIFO.
FileBytes ReadFileBounded(const std::string& path, std::size_t limit);

// True for the names WriteFileAtomically gives its temporary files for
// `fileName` (a name without folder): "option.dat.<unique>.tmp", and the
// fixed "option.dat.tmp" of earlier versions.
bool IsTemporaryNameOf(const std::string& name, const std::string& fileName);

// Writes a new temporary file beside `path`, flushes it (fsync), renames it
// over `path` and flushes the folder. On failure the temporary file is
// removed, `path` is untouched and the error says what failed; empty on
// success.
std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// WriteFileAtomically of a text, creating the folder when it is missing.
std::string WriteTextAtomically(const std::string& path, std::string_view text);

// The second half of WriteFileAtomically, for a temporary file `tmp` already
// open as `fd` (which it closes): write, flush, rename, remove on failure.
std::string PublishTemporary(int fd, const std::string& tmp, const std::string& path,
                             std::span<const std::uint8_t> bytes);

}  // namespace reversi::data
