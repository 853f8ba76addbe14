#pragma once
// Games named on the command line: a move list in any pasted form (f5d6c3,
// "1. F5 f4 2. E3", with or without PA) or a game of a GGF file.
#include <string>
#include <vector>

#include "rules/notation.h"

namespace reversi::cli {

constexpr const char* TRANSCRIPT_HELP =
    "moves such as f5d6c3, \"f5 d6, c3\" or \"1. F5 d6 2. C3\"; passes as PA or pass, or "
    "left out";
constexpr const char* GGF_HELP = "a GGF game file (its first game, or the one of --game)";

// The start and the squares in order. Passes are checked and dropped: every
// user of a record implies them.
struct RecordInput {
  BoardSetup start;
  std::vector<Position> squares;
};

// `text` from `start`. A bad token or a pass where the side has a move ends
// the command; an illegal square is left to the caller's replay to report.
RecordInput TranscriptInput(const BoardSetup& start, const std::string& text);

// Game `number` (from 1) of a GGF file, checked move by move.
RecordInput GgfInput(const std::string& path, int number);

// The record of a command's options: `ggf` (game `game`) or else `moves`
// from `position`; giving both, or neither, ends the command.
RecordInput ReadRecord(const std::string& moves, const std::string& position,
                       const std::string& ggf, int game);

// The position after the record's moves, passes implied.
BoardSetup FinalPosition(const RecordInput& input);

}  // namespace reversi::cli
