#pragma once
// The games library: the folder `storage/games` of the data folder, one GGF
// file per match, named by a growing number ("000123.ggf"), so that the
// newest is the highest number whatever the clock says. Each file is written
// whole (a temporary file renamed into place); after each one only the
// newest KEEP numbered files stay. Files of other names are listed but never
// removed. A file that cannot be read or replayed is listed as damaged.
#include <optional>
#include <string>
#include <vector>

#include "games/kept_game.h"
#include "records/line_replay.h"

namespace reversi::games {

inline constexpr std::size_t KEEP = 200;
inline constexpr const char* GAMES_FOLDER = "/games";

struct LibraryEntry {
  std::string path;
  std::string fileName;
  std::optional<long> number;  // none: a name this program does not give
  // Set for a readable game; otherwise `error` says what is wrong.
  std::optional<records::GgfGame> game;
  std::optional<records::LineReplay> replay;
  GameSummary summary;
  std::string error;
  bool Damaged() const { return !game.has_value(); }
};

class GameLibrary {
 public:
  explicit GameLibrary(std::string folder) : folder_(std::move(folder)) {}
  const std::string& Folder() const { return folder_; }

  // Writes the game as the next number, then removes the numbered files
  // beyond the newest KEEP and temporary files left by a killed writer.
  // Empty on success, else what failed (nothing else is changed then).
  std::string Add(const records::GgfGame& game);

  // Every .ggf file, newest first: the numbered ones by number, then the
  // others by name. A missing folder is an empty library.
  std::vector<LibraryEntry> List() const;

  // The entry of one file of the folder, read and replayed.
  LibraryEntry Read(const std::string& fileName) const;

 private:
  std::vector<std::string> FileNames() const;
  void RemoveBeyondKeep(const std::vector<std::string>& names) const;
  std::string folder_;
};

// "000123.ggf" -> 123.
std::optional<long> NumberOf(const std::string& fileName);

}  // namespace reversi::games
