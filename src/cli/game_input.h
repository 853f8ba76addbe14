#pragma once
// The game a command works on: a move list in any pasted form from the start
// or from a position, a game of a GGF file, or a game of a WTHOR database.
// Bad input ends the command.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "rules/notation.h"

namespace reversi::cli {

struct GameInput {
  BoardSetup start;
  std::vector<Position> moves;
};

struct GameSource {
  std::string position;
  std::string moves;
  std::string wthorFile;
  std::string ggf;
  int game = 0;
};

// --position, --wthor, --ggf and --game of a command that reads a game; the
// moves are the command's own (an argument or --moves).
void AddGameSourceOptions(CLI::App& app, GameSource& source);

// `movesName` is how the command names the move list in its messages
// ("MOVES", "--moves").
GameInput ReadGameInput(const GameSource& source, const std::string& movesName);

}  // namespace reversi::cli
