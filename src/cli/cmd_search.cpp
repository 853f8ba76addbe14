// reversi-cli search: one search of the computer player for the side to move.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "cli/command.h"
#include "cli/position_option.h"
#include "cli/weights_option.h"
#include "rules/notation.h"
#include "rules/replay.h"

namespace reversi::cli {
namespace {

struct SearchOptions {
  int level = 12;
  std::string position;
  std::string moves;
  std::string weights;
  bool json = false;
};

// The float as the shortest decimal that reads back to it (1.25, not
// 1.2500000476837158).
double ShortestDecimal(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

void RunSearch(const SearchOptions& options) {
  BoardSetup setup = StartSetup(options.position);
  if (!options.moves.empty()) {
    const auto moves = ParseMoveList(options.moves);
    if (!moves) Fail(moves.error);
    GameReplay replay(setup);
    for (std::size_t i = 0; i < moves.value->size(); ++i) {
      const Position square = (*moves.value)[i];
      const auto played = replay.Play(square);
      if (!played) {
        Fail("move " + std::to_string(i + 1) + " (" + SquareName(square) + "): " + played.error);
      }
    }
    setup.board = replay.State().reversi;
    setup.isBlackToMove = replay.State().isBlackTurn;
    if (replay.IsFinished()) Fail("the game is over: there is nothing to search");
  }
  const bool black = setup.isBlackToMove;
  if (!setup.board.GetMobilityPositions(black)) {
    if (!setup.board.GetMobilityPositions(!black)) {
      Fail("the game is over: there is nothing to search");
    }
    Fail(std::string(black ? "black" : "white") + " to move has no legal move and must pass");
  }
  const ai::WeightSource weights = LoadWeights(options.weights);
  ai::AISearch search(weights, options.level);
  search.SetPosition(ai::ComputerPlayer::Squares(setup.board), black);
  search.SetAiTurnToCurrent();
  const auto start = std::chrono::steady_clock::now();
  const Position p = search.Search();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool chosen = p.IsOnBoard();
  if (options.json) {
    nlohmann::json out = {{"color", black ? "black" : "white"},
                          {"move", chosen ? nlohmann::json(SquareName(p)) : nlohmann::json()},
                          {"row", p.row},
                          {"col", p.col},
                          {"value", ShortestDecimal(search.GetEvaluateValue())},
                          {"nodes", search.Nodes()},
                          {"seconds", seconds},
                          {"memory", search.MemoryEntries()}};
    std::cout << out.dump() << "\n";
    return;
  }
  std::cout << "to move: " << (black ? "black" : "white") << "\n";
  std::cout << "move: " << (chosen ? SquareName(p) : "none") << " (row " << p.row << ", col "
            << p.col << ")\n";
  std::cout << "value: " << ShortestDecimal(search.GetEvaluateValue())
            << (search.GetBoard().TurnCount() >= 59 ? " (the last square is played unsearched)"
                                                    : "")
            << "\n";
  std::cout << "nodes: " << search.Nodes() << "\n";
  std::printf("seconds: %.3f\n", seconds);
  std::cout << "memory entries: " << search.MemoryEntries() << "\n";
}

const bool registered = RegisterCommand(
    {"search", "Search a position as the computer player of a level and print its move",
     [](CLI::App& app) {
       auto options = std::make_shared<SearchOptions>();
       app.add_option("--level", options->level, "computer level 1-12")
           ->check(CLI::Range(1, 12))
           ->capture_default_str();
       app.add_option("--position", options->position, POSITION_HELP);
       app.add_option("--moves", options->moves,
                      "moves played from the start (or from --position), such as f5d6c3");
       app.add_option("--weights", options->weights, WEIGHTS_HELP);
       app.add_flag("--json", options->json, "print one JSON object");
       app.callback([options] { RunSearch(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
