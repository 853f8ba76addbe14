/*
 * Reads whole files up to a size limit and replaces whole files through a temporary file and a
 * rename. WriteTextAtomically adds the folder and calls WriteFileAtomically, which creates the
 * temporary file and hands its descriptor to PublishTemporary for writing, flushing and renaming.
 * Errors travel back as text, with an empty string for success.
 */
#include "data/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "rules/input_file.h"

namespace reversi::data {
namespace {

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened
// as a folder name.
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
    // The member is cleared before closing so that the destructor does not close the number again;
    // by then another thread may have been given it for a different file.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// "<path>.<pid>-<count>-<random>.tmp": unique among processes and threads;
// O_EXCL makes sure of it.
std::string UniqueTemporaryPath(const std::string& path) {
  // The pid separates processes and the counter separates calls within one. The salt, drawn once
  // per process, helps where two processes see the same pid.
  static std::atomic<unsigned> count{0};
  static const unsigned salt = std::random_device{}();
  return path + "." + std::to_string(::getpid()) + "-" + std::to_string(count++) + "-" +
         std::to_string(salt % 1000000) + ".tmp";
}

}  // namespace

FileBytes ReadFileBounded(const std::string& path, std::size_t limit) {
  using Failure = FileBytes::Failure;
  InputFile file(path);
  if (!file.Error().empty()) {
    return {std::nullopt, file.Error(),
            file.OpenErrno() == ENOENT ? Failure::MISSING : Failure::UNREADABLE};
  }
  if (file.Size() > limit) {
    return {std::nullopt,
            "the file has " + std::to_string(file.Size()) + " bytes, above the " +
                std::to_string(limit) + "-byte limit",
            Failure::TOO_LARGE};
  }
  auto bytes = file.ReadAll(limit);
  if (!bytes) return {std::nullopt, file.Error(), Failure::UNREADABLE};
  return {std::move(bytes), {}, Failure::NONE};
}

bool IsTemporaryNameOf(const std::string& name, const std::string& fileName) {
  const std::string suffix = ".tmp";
  // The prefix and the suffix may share a dot: "option.dat.tmp" has 14 characters, exactly 10 + 4,
  // and still matches.
  return name.size() >= fileName.size() + suffix.size() && name.rfind(fileName + ".", 0) == 0 &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  for (int attempt = 0;; ++attempt) {
    const std::string tmp = UniqueTemporaryPath(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return PublishTemporary(fd, tmp, path, bytes);
    // Just a name clash is worth a new name, for up to ten attempts (0 to 9); other errors return
    // at once.
    if (errno != EEXIST || attempt == 9) return Errno("cannot create " + tmp);
  }
}

std::string PublishTemporary(int fd, const std::string& tmp, const std::string& path,
                             std::span<const std::uint8_t> bytes) {
  std::string error;
  {
    Fd file(fd);
    std::size_t done = 0;
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at offset 4.
    // An interrupted call is repeated with nothing counted.
    while (done < bytes.size() && error.empty()) {
      const ssize_t n = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = Errno("cannot write " + tmp);
      } else {
        done += static_cast<std::size_t>(n);
      }
    }
    // The flush must come before the rename, or a crash could leave the new name on incomplete
    // contents.
    if (error.empty() && ::fsync(file.Get()) != 0) error = Errno("cannot flush " + tmp);
    if (error.empty() && !file.Close()) error = Errno("cannot close " + tmp);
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
  // The result is not reported, because the rename has already happened.
  if (folder.Get() >= 0) ::fsync(folder.Get());
  return {};
}

std::string WriteTextAtomically(const std::string& path, std::string_view text) {
  std::error_code ec;
  // A failure here is left for the creation of the temporary file to report.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return WriteFileAtomically(path, std::span<const std::uint8_t>(bytes, text.size()));
}

}  // namespace reversi::data
