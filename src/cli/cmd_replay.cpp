// reversi-cli replay: plays a move list and reports every move and the end.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/position_option.h"
#include "cli/record_input.h"
#include "rules/replay.h"

namespace reversi::cli {
namespace {

// Replays a recorded game and prints one line per move and one for the end, as text or as JSON.
// RunReplay reads the record, feeds its squares one by one to a GameReplay and passes each played
// move to PrintMove, then the final state to PrintEnd. Moves are printed as they are played, so
// those before an illegal one still appear.
struct ReplayOptions {
  std::string position;
  std::string moves;
  std::string ggf;
  int game = 1;
  bool json = false;
};

// The counts are taken from black's side, so WIN names black. In an unfinished game the name is
// that of the side ahead.
const char* ResultName(const FinalCounts& f) {
  return f.outcome == Outcome::DRAW ? "draw" : f.outcome == Outcome::WIN ? "black" : "white";
}

void PrintMove(const PlayedMove& m, bool json) {
  if (json) {
    // Starts as an explicit array, since a default json value would print as null if nothing were
    // added.
    nlohmann::json flips = nlohmann::json::array();
    for (const Position& p : m.flips) flips.push_back(SquareName(p));
    // The library's default object sorts its keys, so the output order is alphabetical, not the
    // one written here. "pass" tells that the opponent has to pass after this move.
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

// A game that stops early is still counted: black 30, white 34 gives "game not finished: black 30,
// white 34, white leads", and equal counts give "draw".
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
  std::cout << (replay.IsFinished() ? "game over: " : "game not finished: ") << "black " << f.mine
            << ", white " << f.other << ", ";
  if (f.outcome == Outcome::DRAW) {
    std::cout << "draw\n";
  } else {
    std::cout << ResultName(f) << (replay.IsFinished() ? " wins\n" : " leads\n");
  }
}

void RunReplay(const ReplayOptions& options) {
  const RecordInput input = ReadRecord(options.moves, options.position, options.ggf, options.game);
  GameReplay replay(input.start);
  for (std::size_t i = 0; i < input.squares.size(); ++i) {
    const Position square = input.squares[i];
    const auto played = replay.Play(square);
    if (!played) {
      // Pushes out the moves printed so far, so that they come before the error message. The code
      // below relies on Fail not returning, as it reads played.value.
      std::cout.flush();
      Fail("move " + std::to_string(i + 1) + " (" + SquareName(square) + "): " + played.error);
    }
    PrintMove(*played.value, options.json);
  }
  PrintEnd(replay, options.json);
}

// The initialiser registers the command at program start; the constant itself only gives the call
// a place to run.
const bool registeredReplay = RegisterCommand(
    {"replay", "Play a move list such as f5d6c3 or a GGF game and report each move",
     [](CLI::App& app) {
       auto options = std::make_shared<ReplayOptions>();
       // MOVES is not marked as required, because the game can come from --ggf instead; ReadRecord
       // receives both texts.
       app.add_option("MOVES", options->moves, TRANSCRIPT_HELP);
       app.add_option("--position", options->position, POSITION_HELP);
       app.add_option("--ggf", options->ggf, GGF_HELP);
       app.add_option("--game", options->game, "the game of the --ggf file, from 1")
           ->capture_default_str();
       app.add_flag("--json", options->json, "one JSON object per move and one for the end");
       app.callback([options] { RunReplay(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
