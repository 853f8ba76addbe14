#pragma once
// Helpers of the data tests: shared sample files, temporary folders, running
// programs, and the peer's JSON as save-file values.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/save_records.h"

namespace reversi::data::test {

inline const std::string PEER_LIBRARY =
    "NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::filesystem::path SharedDir();
std::filesystem::path NrbfDir();  // shared/data/nrbf
std::filesystem::path PeerScript();
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir,
                                           const std::string& extension);

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The ways a save file can be there and yet unreadable: a folder, a FIFO
// and, unless the tests run as root, a file without read permission.
struct UnreadableFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};
std::vector<UnreadableFile> UnreadableFiles();

struct CommandResult {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string out;
  std::string err;
};
// Runs a shell command line.
CommandResult Run(const std::string& commandLine);
std::string Quote(const std::string& text);  // for the shell

// The peer's `read` output as our values; a null records element reads as a
// zero record, as our reader takes it.
SaveRoot FromPeerJson(const nlohmann::json& json);
// A printable form of a root, for test messages.
std::string Show(const SaveRoot& root);

}  // namespace reversi::data::test
