#include "data/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace reversi::data {
namespace {

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now and reports the result (a delayed write error shows here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

FileBytes ReadFileBounded(const std::string& path, std::size_t limit) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return {std::nullopt, Errno("cannot open")};
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) return {std::nullopt, Errno("cannot stat")};
  if (!S_ISREG(st.st_mode)) return {std::nullopt, "not a regular file"};
  if (static_cast<std::uint64_t>(st.st_size) > limit) {
    return {std::nullopt, "the file has " + std::to_string(st.st_size) + " bytes, above the " +
                              std::to_string(limit) + "-byte limit"};
  }
  // Read at most limit + 1 bytes, whatever the size said.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, Errno("cannot read")};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > limit) return {std::nullopt, "the file grew above the size limit while being read"};
  bytes.resize(got);
  return {std::move(bytes), {}};
}

std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string tmp = TemporaryPathFor(path);
  std::string error;
  {
    Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.Get() < 0) return Errno("cannot create " + tmp);
    std::size_t done = 0;
    while (done < bytes.size() && error.empty()) {
      const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = Errno("cannot write " + tmp);
      } else {
        done += static_cast<std::size_t>(n);
      }
    }
    if (error.empty() && ::fsync(fd.Get()) != 0) error = Errno("cannot flush " + tmp);
    if (error.empty() && !fd.Close()) error = Errno("cannot close " + tmp);
  }
  if (error.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) {
    error = Errno("cannot rename " + tmp + " to " + path);
  }
  if (!error.empty()) {
    ::unlink(tmp.c_str());
    return error;
  }
  // Make the rename itself durable; the new file is in place either way.
  Fd folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
  return {};
}

}  // namespace reversi::data
