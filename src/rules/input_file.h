#pragma once
// Reading input files safely: only regular files are read (a folder, a FIFO
// or a device is refused without blocking), and nothing beyond a size the
// caller decides from the file's own size or header.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reversi {

class InputFile {
 public:
  // Opens `path` read-only without blocking; check Error() before use.
  explicit InputFile(const std::string& path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Empty when the file is open; else what failed ("cannot open: ...",,
  // "a folder, not a regular file", "not a regular file").
  const std::string& Error() const { return error_; }
  // The errno of a failed open (ENOENT for a missing file), else 0.
  int OpenErrno() const { return openErrno_; }
  std::uint64_t Size() const { return size_; }

  // Reads exactly `out.size()` more bytes; false, with Error() set, when the
  // file ends first or a read fails.
  bool Read(std::span<std::uint8_t> out);
  // Reads the rest of the file when it holds at most `limit` bytes.
  std::optional<std::vector<std::uint8_t>> ReadAll(std::size_t limit);

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::uint64_t offset_ = 0;
  int openErrno_ = 0;
  std::string error_;
};

}  // namespace reversi
