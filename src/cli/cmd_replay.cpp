// reversi-cli replay: plays a move list and reports every move and the end.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/position_option.h"
#include "rules/replay.h"

namespace reversi::cli {
namespace {

struct ReplayOptions {
  std::string position;
  std::string moves;
  bool json = false;
};

const char* ResultName(const FinalCounts& f) {
  return f.outcome == Outcome::DRAW ? "draw" : f.outcome == Outcome::WIN ? "black" : "white";
}

void PrintMove(const PlayedMove& m, bool json) {
  if (json) {
    nlohmann::json flips = nlohmann::json::array();
    for (const Position& p : m.flips) flips.push_back(SquareName(p));
    std::cout << nlohmann::json{{"ply", m.ply},
                                {"color", m.isBlack ? "black" : "white"},
                                {"move", SquareName(m.square)},
                                {"flips", flips},
                                {"black", m.black},
                                {"white", m.white},
                                {"pass", m.opponentPasses}}
                     .dump()
              << "\n";
    return;
  }
  std::cout << m.ply << ". " << (m.isBlack ? "black " : "white ") << SquareName(m.square)
            << " flips";
  for (const Position& p : m.flips) std::cout << ' ' << SquareName(p);
  std::cout << "  (black " << m.black << ", white " << m.white << ")";
  if (m.opponentPasses) std::cout << "  " << (m.isBlack ? "white" : "black") << " passes";
  std::cout << "\n";
}

void PrintEnd(const GameReplay& replay, bool json) {
  const FinalCounts f = replay.Final();
  if (json) {
    std::cout << nlohmann::json{{"end", replay.IsFinished()},
                                {"black", f.mine},
                                {"white", f.other},
                                {"result", ResultName(f)}}
                     .dump()
              << "\n";
    return;
  }
  std::cout << (replay.IsFinished() ? "game over: " : "game not finished: ") << "black "
            << f.mine << ", white " << f.other << ", ";
  if (f.outcome == Outcome::DRAW) {
    std::cout << "draw\n";
  } else {
    std::cout << ResultName(f) << (replay.IsFinished() ? " wins\n" : " leads\n");
  }
}

void RunReplay(const ReplayOptions& options) {
  const auto moves = ParseMoveList(options.moves);
  if (!moves) Fail(moves.error);
  GameReplay replay(StartSetup(options.position));
  for (std::size_t i = 0; i < moves.value->size(); ++i) {
    const Position square = (*moves.value)[i];
    const auto played = replay.Play(square);
    if (!played) {
      std::cout.flush();
      Fail("move " + std::to_string(i + 1) + " (" + SquareName(square) + "): " + played.error);
    }
    PrintMove(*played.value, options.json);
  }
  PrintEnd(replay, options.json);
}

const bool registered = RegisterCommand({
    "replay", "Play a move list such as f5d6c3 (passes implied) and report each move",
    [](CLI::App& app) {
      auto options = std::make_shared<ReplayOptions>();
      app.add_option("MOVES", options->moves, "the moves, squares a1-h8 written together")
          ->required();
      app.add_option("--position", options->position, POSITION_HELP);
      app.add_flag("--json", options->json, "one JSON object per move and one for the end");
      app.callback([options] { RunReplay(*options); });
    }});

}  // namespace
}  // namespace reversi::cli
