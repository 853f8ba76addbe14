#pragma once
// "storage/match.dat": the match in progress, so that it can be continued
// after the program was closed or killed. A short text of our own:
//
//   reversi-match 1
//   mode ai            (or 2p)
//   level 6            (1-12)
//   first person       (or computer)
//   assisted no        (or yes)
//   moves f5d6c3       (may be empty)
//
// The first line's number is the format's version. It is replaced whole
// (temporary file, flush, rename) after every move; an unfinished match
// only is kept. A damaged file, or one of another version, is logged and
// removed; one that cannot be read (a folder in its place) is logged and left.
#include <optional>
#include <string>
#include <string_view>

#include "data/log.h"
#include "rules/match_setup.h"

namespace reversi::data {

inline constexpr int MATCH_FILE_VERSION = 1;

std::string FormatMatchFile(const MatchSetup& setup);
// The set-up, or none and *error saying what is wrong (a list that is not
// playable from the start, or one of a finished game, is wrong too).
std::optional<MatchSetup> ParseMatchFile(std::string_view text, std::string* error);

class MatchFile {
 public:
  static constexpr const char* FILE_NAME = "/match.dat";

  // `storagePath`: the storage folder (SaveManager::StoragePath()).
  explicit MatchFile(const std::string& storagePath, DataLog& log = DefaultLog());

  const std::string& path() const { return path_; }
  // The unfinished match kept, or none (none kept, or damaged: then removed).
  std::optional<MatchSetup> Load() const;
  // Creates the folder when missing; false and a log line when it fails.
  bool Save(const MatchSetup& setup) const;
  void Remove() const;

 private:
  std::string path_;
  DataLog* log_;
};

}  // namespace reversi::data
