/*
 * Holds an exclusive flock on a lock file in the data folder for the lifetime of the object. The
 * constructor creates the folder, polls for the lock until the deadline, and then clears leftover
 * temporary files. A failure leaves error_ set and no descriptor held. The lock binds just those
 * programs that also ask for it.
 */
#include "data/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "data/file_io.h"
#include "data/save_manager.h"

namespace reversi::data {

FolderLock::FolderLock(const std::string& storagePath, std::chrono::milliseconds wait) {
  std::error_code ec;
  std::filesystem::create_directories(storagePath, ec);
  if (ec) {
    error_ = "cannot create the folder " + storagePath + ": " + ec.message();
    return;
  }
  const std::string path = storagePath + LOCK_FILE;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error_ = "cannot open the lock file " + path + ": " + std::strerror(errno);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // The attempt comes before the deadline test, so a wait of zero still tries once. LOCK_NB
    // makes a held lock return at once, which lets the loop keep its own time limit in steps of
    // about 5 ms.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      // Done only under the lock, since a temporary file of another holder could still be waiting
      // for its rename.
      RemoveStaleTemporaries(storagePath);
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error_ = "cannot lock " + path + ": " + std::strerror(errno);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      error_ =
          "another program (a running game or a command) is using the data folder " + storagePath;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::close(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(other.fd_), error_(std::move(other.error_)) {
  // The source gives up the descriptor, or its destructor would close it and release the lock too
  // early.
  other.fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the flock
}

std::vector<std::string> RemoveStaleTemporaries(const std::string& storagePath) {
  std::vector<std::string> removed;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(storagePath, ec)) {
    const std::string name = entry.path().filename().string();
    for (const char* file :
         {SaveManager::OPTION_FILE, SaveManager::RECORD_FILE, SaveManager::POINT_FILE}) {
      std::error_code check;
      // file + 1 skips the first character of the constant, because IsTemporaryNameOf compares
      // names without a folder. Just regular files are removed, and one that cannot be removed is
      // left out of the result.
      if (IsTemporaryNameOf(name, file + 1) && entry.is_regular_file(check) &&
          std::filesystem::remove(entry.path(), check)) {
        removed.push_back(name);
      }
    }
  }
  return removed;
}

}  // namespace reversi::data
