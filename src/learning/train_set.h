#pragma once
// The training set of `reversi-cli train`: every position of a set of game
// records, folded by symmetry and kept once, with the games it came from, so
// that labels can be given per position and the held-out part is chosen by
// game. Stored outside the source tree in a folder of its own.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "learning/board_symmetry.h"
#include "learning/game_records.h"
#include "learning/learn_log.h"
#include "rules/stone.h"

namespace reversi::ai {
class Board;
}

namespace reversi::learning {

enum class LabelKind : std::uint8_t { NONE = 0, EXACT = 1, OUTCOME = 2 };

struct TrainPosition {
  DiscBoards discs;        // canonical under the eight symmetries
  std::uint32_t game = 0;  // the first game it occurs in
  float target = 0;        // black's disc difference: exact, or the game's outcome
  float search = std::numeric_limits<float>::quiet_NaN();  // a search's value, when labelled
  bool blackToMove = true;
  bool heldOut = false;   // every game it occurs in is held out
  bool finished = false;  // neither side can move
  LabelKind kind = LabelKind::NONE;
  std::uint8_t empties = 60;
  std::array<std::uint8_t, 7> unused{};  // no padding: the file's bytes are all set
};
static_assert(sizeof(TrainPosition) == 40);

constexpr std::uint32_t NO_POSITION = std::numeric_limits<std::uint32_t>::max();
// Position index after each move of a game (NO_POSITION after its end).
using GamePositions = std::array<std::uint32_t, MOVES_PER_RECORD>;

struct TrainSet {
  std::vector<TrainPosition> positions;  // sorted by (discs, side to move)
  std::vector<GamePositions> games;
  std::vector<bool> gameHeldOut;
};

// One place of a position in a game (a record, or a group of positions).
struct Occurrence {
  DiscBoards discs;  // canonical
  bool blackToMove;
  bool finished;
  std::uint32_t game;
  std::uint8_t ply;
  auto Key() const { return std::tie(discs.black, discs.white, blackToMove); }
};

// The set of the occurrences' positions, each kept once: games[g][ply] is
// the index of the position at that place, a position's game the first
// game it occurs in, and it is held out when every game through it is.
TrainSet KeepOnce(std::vector<Occurrence> all, std::vector<bool> gameHeldOut);

// Held out when a hash of (seed, game) falls below `percent` of 100.
bool IsHeldOutGame(std::uint32_t game, std::uint64_t seed, int percent);

// The positions after every move of every record (records that passed
// CheckRecord), deduplicated by symmetry; games numbered in record order.
// The result does not depend on the thread count.
TrainSet CollectPositions(const std::vector<Record>& records, std::uint64_t seed,
                          int heldOutPercent, const JobContext& job);

// Black's disc difference of a finished position, as the search counts it
// (a wipe-out is 64).
int FinalDifference(const DiscBoards& d);

// The discs of a board, and the squares of a position for the search and
// the board.
DiscBoards DiscsOf(const ai::Board& board);
std::array<Stone, 64> SquaresOf(const DiscBoards& d);

// Binary file in host order (little-endian on every supported machine),
// written through a temporary file. Both throw std::runtime_error with the
// file named.
void WriteTrainSet(const TrainSet& set, const std::string& path);
TrainSet ReadTrainSet(const std::string& path);

}  // namespace reversi::learning
