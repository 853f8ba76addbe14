/*
 * Decodes game databases from bytes. ReadFile loads the header, checks its game count against the
 * file size, loads just the bytes needed and passes them to Parse, which checks again because it
 * can also be called directly. Move bytes are kept raw in each Game; Moves turns them into squares
 * later, so a bad move byte does not stop the database from loading.
 */
#include "rules/wthor.h"

#include <algorithm>

#include "rules/input_file.h"

namespace reversi::wthor {
namespace {

// Goes from the last byte down, since the lowest comes first: bytes 0x34 0x12 give 0x1234. The
// caller must make sure that at + size stays inside b.
std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

// Whole records after the header, at least as many as the header counts
// (records beyond the count are ignored).
bool SizeFits(std::uint32_t gameCount, std::uint64_t size) {
  // With a size below the header this unsigned subtraction wraps round, but the first test of the
  // return then makes the result false. For a count of 2, 152 bytes fit and so do 220 (one record
  // extra), while 153 do not.
  const std::uint64_t body = size - HEADER_SIZE;
  return size >= HEADER_SIZE && body / RECORD_SIZE >= gameCount && body % RECORD_SIZE == 0;
}

std::string SizeMismatch(std::uint32_t gameCount, std::uint64_t size) {
  return "header counts " + std::to_string(gameCount) + " games but the file holds " +
         std::to_string(size) + " bytes (16 + 68 per game expected)";
}

}  // namespace

std::optional<Position> SquareOfMoveByte(std::uint8_t byte) {
  // Byte 56 gives row 4, col 5, which is f5. Bytes such as 0 or 50 give a col of -1 and are
  // refused.
  const Position p(byte / 10 - 1, byte % 10 - 1);
  if (!p.IsOnBoard()) return std::nullopt;
  return p;
}

Parsed<Database> Parse(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < HEADER_SIZE) {
    return {std::nullopt,
            "file of " + std::to_string(bytes.size()) + " bytes has no 16-byte header"};
  }
  Database db;
  db.header.century = bytes[0];
  db.header.year = bytes[1];
  db.header.month = bytes[2];
  db.header.day = bytes[3];
  db.header.gameCount = Le(bytes, 4, 4);
  db.header.gamesYear = static_cast<int>(Le(bytes, 10, 2));
  db.header.boardSize = bytes[12];
  db.header.depth = bytes[14];
  if (!SizeFits(db.header.gameCount, bytes.size())) {
    return {std::nullopt, SizeMismatch(db.header.gameCount, bytes.size())};
  }
  // The count has been matched against the size by now, so no more games are reserved than the
  // bytes hold.
  db.games.reserve(db.header.gameCount);
  for (std::size_t g = 0; g < db.header.gameCount; ++g) {
    const std::size_t at = HEADER_SIZE + g * RECORD_SIZE;
    Game game;
    game.tournament = static_cast<int>(Le(bytes, at, 2));
    game.blackPlayer = static_cast<int>(Le(bytes, at + 2, 2));
    game.whitePlayer = static_cast<int>(Le(bytes, at + 4, 2));
    game.blackScore = bytes[at + 6];
    game.theoreticalScore = bytes[at + 7];
    // A 0 ends a game that has fewer than 60 moves.
    for (std::size_t m = 0; m < MOVES_PER_RECORD && bytes[at + 8 + m] != 0; ++m) {
      game.moveBytes.push_back(bytes[at + 8 + m]);
    }
    db.games.push_back(std::move(game));
  }
  return {std::move(db), ""};
}

Parsed<Database> ReadFile(const std::string& path) {
  InputFile file(path);
  // The header says how many bytes follow: the size is checked before the
  // games are read, and nothing beyond the last game is read.
  std::vector<std::uint8_t> bytes(std::min<std::uint64_t>(file.Size(), HEADER_SIZE));
  // A file shorter than the header skips this block, and Parse then reports the missing header.
  if (file.Error().empty() && file.Read(bytes) && bytes.size() == HEADER_SIZE) {
    const std::uint32_t count = Le(bytes, 4, 4);
    // Computed in 64 bits because 68 times a large count overflows 32: 100 million games need 6.8
    // billion bytes.
    const std::uint64_t needed = HEADER_SIZE + std::uint64_t{RECORD_SIZE} * count;
    if (!SizeFits(count, file.Size())) {
      return {std::nullopt, path + ": " + SizeMismatch(count, file.Size())};
    }
    bytes.resize(static_cast<std::size_t>(needed));
    file.Read(std::span(bytes).subspan(HEADER_SIZE));
  }
  if (!file.Error().empty()) return {std::nullopt, path + ": " + file.Error()};
  auto parsed = Parse(bytes);
  if (!parsed) parsed.error = path + ": " + parsed.error;
  return parsed;
}

Parsed<std::vector<Position>> Moves(const Game& game) {
  std::vector<Position> moves;
  for (std::size_t i = 0; i < game.moveBytes.size(); ++i) {
    const auto square = SquareOfMoveByte(game.moveBytes[i]);
    if (!square) {
      return {std::nullopt, "move " + std::to_string(i + 1) + ": byte " +
                                std::to_string(game.moveBytes[i]) + " is not a square"};
    }
    moves.push_back(*square);
  }
  return {moves, ""};
}

}  // namespace reversi::wthor
