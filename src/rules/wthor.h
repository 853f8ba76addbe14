#pragma once
// Reading WTHOR game databases (.wtb): a 16-byte header and 68-byte records,
// little-endian. A move byte is 10 * rank + file, both from 1 (56 is f5).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/notation.h"

namespace reversi::wthor {

constexpr std::size_t HEADER_SIZE = 16;
constexpr std::size_t RECORD_SIZE = 68;
constexpr std::size_t MOVES_PER_RECORD = 60;

struct Header {
  int century = 0, year = 0, month = 0, day = 0;  // creation date
  std::uint32_t gameCount = 0;
  int gamesYear = 0;
  int boardSize = 0;
  int depth = 0;
};

struct Game {
  int tournament = 0;
  int blackPlayer = 0;
  int whitePlayer = 0;
  int blackScore = 0;                   // byte 6: black's discs, empties credited to the winner
  int theoreticalScore = 0;             // byte 7
  std::vector<std::uint8_t> moveBytes;  // up to the first 0
};

struct Database {
  Header header;
  std::vector<Game> games;
};

std::optional<Position> SquareOfMoveByte(std::uint8_t byte);

// Parses a whole file; the error says what does not fit (size, count).
Parsed<Database> Parse(std::span<const std::uint8_t> bytes);
// Reads a regular file only (a folder, FIFO or device is refused at once),
// and only as many bytes as its header's game count needs, after checking
// the file's size against it.
Parsed<Database> ReadFile(const std::string& path);

// The move list of a game as squares; the error names the first bad byte.
Parsed<std::vector<Position>> Moves(const Game& game);

}  // namespace reversi::wthor
