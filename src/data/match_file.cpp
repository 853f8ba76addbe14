/*
 * Turns a match set-up into a six-line text and back, and keeps that text in one file of the
 * storage folder. Saving formats the set-up and replaces the file. Loading reads it with a size
 * bound, takes the lines in the order they were written and replays the moves, so a set-up is
 * returned only when its game can go on. A text that fails a check is removed with a log line.
 */
#include "data/match_file.h"

#include <filesystem>
#include <span>
#include <sstream>

#include "data/file_io.h"
#include "rules/notation.h"
#include "rules/replay.h"

namespace reversi::data {

namespace {

constexpr std::size_t MATCH_FILE_LIMIT = 4096;  // a whole game's moves is about 200 bytes

// The value of the line "KEY VALUE" (the value may be empty).
std::optional<std::string> Field(std::istream& in, std::string_view key) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // Each call consumes one line, so the keys must be asked for in file order. "level 6" gives "6"
  // and "moves" alone gives an empty string, but "levels 6" is refused for key "level" because no
  // space follows the key.
  if (line.substr(0, key.size()) != key) return std::nullopt;
  if (line.size() == key.size()) return std::string();
  if (line[key.size()] != ' ') return std::nullopt;
  return line.substr(key.size() + 1);
}

std::optional<bool> Choice(const std::optional<std::string>& value, std::string_view yes,
                           std::string_view no) {
  // An empty optional equals neither word, so a missing line and an unknown word both end as none.
  if (value == yes) return true;
  if (value == no) return false;
  return std::nullopt;
}

// Empty when the moves are playable from the start and leave the game open.
std::string CheckMoves(const std::string& moves) {
  const Parsed<std::vector<Position>> squares = ParseMoveList(moves);
  if (!squares) return squares.error;
  GameReplay replay;
  // The replay stops at the first move that is refused and returns its error, which ParseMatchFile
  // puts behind "moves: ".
  for (Position p : *squares.value) {
    if (const Parsed<PlayedMove> played = replay.Play(p); !played) return played.error;
  }
  return replay.IsFinished() ? "the game is over" : "";
}

}  // namespace

std::string FormatMatchFile(const MatchSetup& setup) {
  std::ostringstream out;
  out << "reversi-match " << MATCH_FILE_VERSION << "\n"
      << "mode " << (setup.isAIMode ? "ai" : "2p") << "\n"
      << "level " << setup.level << "\n"
      << "first " << (setup.personFirst ? "person" : "computer") << "\n"
      << "assisted " << (setup.assisted ? "yes" : "no") << "\n"
      << "moves " << setup.moves << "\n";
  return out.str();
}

std::optional<MatchSetup> ParseMatchFile(std::string_view text, std::string* error) {
  std::istringstream in{std::string(text)};
  const auto fail = [error](const std::string& why) -> std::optional<MatchSetup> {
    *error = why;
    return std::nullopt;
  };
  const std::optional<std::string> version = Field(in, "reversi-match");
  if (!version) return fail("not a match file");
  if (*version != std::to_string(MATCH_FILE_VERSION))
    return fail("unknown version \"" + *version + "\"");
  MatchSetup setup;
  const std::optional<bool> ai = Choice(Field(in, "mode"), "ai", "2p");
  if (!ai) return fail("no mode (ai or 2p)");
  setup.isAIMode = *ai;
  const std::optional<std::string> level = Field(in, "level");
  // Only one or two digits get through, so std::stoi can neither throw nor overflow. "007" fails
  // here by its length, while "00" passes and fails the range check as 0.
  if (!level || level->size() > 2 || level->find_first_not_of("0123456789") != std::string::npos ||
      level->empty()) {
    return fail("no level");
  }
  setup.level = std::stoi(*level);
  if (setup.level < 1 || setup.level > 12) return fail("level " + *level + " is not 1-12");
  const std::optional<bool> first = Choice(Field(in, "first"), "person", "computer");
  if (!first) return fail("no first mover (person or computer)");
  setup.personFirst = *first;
  const std::optional<bool> assisted = Choice(Field(in, "assisted"), "yes", "no");
  if (!assisted) return fail("no assisted (yes or no)");
  setup.assisted = *assisted;
  const std::optional<std::string> moves = Field(in, "moves");
  if (!moves) return fail("no moves");
  if (const std::string why = CheckMoves(*moves); !why.empty()) return fail("moves: " + why);
  setup.moves = *moves;
  // Extraction skips white space, so blank lines at the end are accepted and any further word is
  // refused.
  if (std::string rest; in >> rest) return fail("unexpected text after the moves");
  return setup;
}

MatchFile::MatchFile(const std::string& storagePath, DataLog& log)
    : path_(storagePath + FILE_NAME), log_(&log) {}

std::optional<MatchSetup> MatchFile::Load() const {
  const FileBytes file = ReadFileBounded(path_, MATCH_FILE_LIMIT);
  if (file.failure == FileBytes::Failure::MISSING) return std::nullopt;
  // Starts as the read error and is overwritten by a failed parse, so the one log line at the end
  // serves both cases.
  std::string error = file.error;
  if (file.failure == FileBytes::Failure::UNREADABLE) {
    // Not ours to remove: a folder, a FIFO, a file of another user.
    log_->Warning("MatchFile: " + path_ + " is ignored: " + error);
    return std::nullopt;
  }
  if (file) {
    const std::string text(file.bytes->begin(), file.bytes->end());
    if (std::optional<MatchSetup> setup = ParseMatchFile(text, &error)) return setup;
  }
  log_->Warning("MatchFile: " + path_ + " is ignored and removed: " + error);
  Remove();
  return std::nullopt;
}

bool MatchFile::Save(const MatchSetup& setup) const {
  const std::string error = WriteTextAtomically(path_, FormatMatchFile(setup));
  if (error.empty()) return true;
  log_->Warning("MatchFile: cannot save " + path_ + ": " + error);
  return false;
}

void MatchFile::Remove() const {
  // With an error_code the removal reports failure instead of throwing; the code is dropped, so
  // Remove() is silent either way.
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

}  // namespace reversi::data
