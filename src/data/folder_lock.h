#pragma once
// The lock of a storage folder: an advisory flock on the file "reversi.lock"
// in it, held by every writer across its read-modify-write (the command line)
// or for its whole run (the game), so that two writers never mix their
// changes. Taking it also removes the temporary files a killed writer left.
#include <chrono>
#include <string>
#include <vector>

namespace reversi::data {

class FolderLock {
 public:
  static constexpr const char* LOCK_FILE = "/reversi.lock";

  // Takes the lock of `storagePath` (creating the folder when missing),
  // waiting at most `wait` for another holder to let go. Check Held().
  FolderLock(const std::string& storagePath, std::chrono::milliseconds wait);
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool Held() const { return fd_ >= 0; }
  // Why the lock is not held: another program holds it, or the lock file
  // could not be made.
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

// Removes the temporary files of the three save files left in `storagePath`
// by a writer that was killed; call only while holding the folder's lock.
// Returns the names removed.
std::vector<std::string> RemoveStaleTemporaries(const std::string& storagePath);

}  // namespace reversi::data
