/*
 * Opens a path, accepts it only when the open descriptor turns out to be a regular file, then
 * reads it from front to back. A failed open leaves fd_ at -1, which makes both read methods fail
 * at once and keeps the error text of the constructor. ReadAll relies on Read, which moves offset_
 * on only after a complete read.
 */
#include "rules/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace reversi {

InputFile::InputFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO without a writer must not wait.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    openErrno_ = errno;
    error_ = std::string("cannot open: ") + std::strerror(openErrno_);
    return;
  }
  struct stat st {};
  // Asking the descriptor, not the path, describes the very file that will be read, even if the
  // path is replaced meanwhile.
  if (::fstat(fd_, &st) != 0) {
    openErrno_ = errno;
    error_ = std::string("cannot stat: ") + std::strerror(openErrno_);
  } else if (S_ISDIR(st.st_mode)) {
    error_ = "a folder, not a regular file";
  } else if (!S_ISREG(st.st_mode)) {
    error_ = "not a regular file";
  } else {
    size_ = static_cast<std::uint64_t>(st.st_size);
    return;
  }
  ::close(fd_);
  // Keeps the destructor from closing the descriptor a second time.
  fd_ = -1;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::Read(std::span<std::uint8_t> out) {
  if (fd_ < 0) return false;
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::read(fd_, out.data() + got, out.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = std::string("cannot read: ") + std::strerror(errno);
      return false;
    }
    // With offset_ at 100 and 20 bytes got, the message names byte 120, while offset_ stays at
    // 100.
    if (n == 0) {
      error_ = "the file ended at byte " + std::to_string(offset_ + got) + " while being read";
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  offset_ += got;
  return true;
}

std::optional<std::vector<std::uint8_t>> InputFile::ReadAll(std::size_t limit) {
  if (fd_ < 0) return std::nullopt;
  // The limit is held against the whole file's size, including bytes already taken by Read.
  if (size_ > limit) {
    error_ = "the file has " + std::to_string(size_) + " bytes, above the " +
             std::to_string(limit) + "-byte limit";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size_ - offset_));
  if (!Read(bytes)) return std::nullopt;
  // One byte more tells a file that grew while being read.
  std::uint8_t extra = 0;
  ssize_t n;
  while ((n = ::read(fd_, &extra, 1)) < 0 && errno == EINTR) {
  }
  if (n > 0) {
    error_ = "the file grew while being read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace reversi
