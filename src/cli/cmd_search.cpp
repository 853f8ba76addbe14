// reversi-cli search: the move of the computer player of a level for the side
// to move, chosen as the game chooses it.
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
#include "cli/record_input.h"
#include "cli/weights_option.h"
#include "rules/notation.h"
#include "rules/replay.h"

namespace reversi::cli {
namespace {

// The position, the moves and the ggf input may all be empty, which means the standard start; game
// is of use just along with ggf.
struct SearchOptions {
  int level = 12;
  std::string position;
  std::string moves;
  std::string ggf;
  int game = 1;
  std::string weights;
  std::uint32_t seed = 1;
  bool json = false;
};

// The float as the shortest decimal that reads back to it (1.25, not
// 1.2500000476837158).
double ShortestDecimal(float value) {
  // The shortest form of a float is well below 32 characters, which leaves room for the
  // terminator. to_chars does not write one, and strtod needs it.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  *end = '\0';
  // The float nearest 0.1 becomes the text 0.1 and then the double nearest 0.1; a direct
  // conversion would print as 0.10000000149011612.
  return std::strtod(text, nullptr);
}

void RunSearch(const SearchOptions& options) {
  BoardSetup setup = StartSetup(options.position);
  // With a record, the position searched is the one after its last move, so the board and side set
  // above are both replaced.
  if (!options.moves.empty() || !options.ggf.empty()) {
    const RecordInput input =
        ReadRecord(options.moves, options.position, options.ggf, options.game);
    GameReplay replay(input.start);
    for (std::size_t i = 0; i < input.squares.size(); ++i) {
      const Position square = input.squares[i];
      const auto played = replay.Play(square);
      if (!played) {
        // The index counts from 0 and the message from 1, so a fault in the first move is reported
        // as move 1.
        Fail("move " + std::to_string(i + 1) + " (" + SquareName(square) + "): " + played.error);
      }
    }
    setup.board = replay.State().reversi;
    // The side comes from the replay and not from the number of moves, since a pass makes one side
    // move twice in a row.
    setup.isBlackToMove = replay.State().isBlackTurn;
    if (replay.IsFinished()) Fail("the game is over: there is nothing to search");
  }
  const bool black = setup.isBlackToMove;
  // The player is asked for a move only when one exists. No move for either side means the game is
  // over; no move for this side alone means a pass, which is reported as an error because there is
  // no square to print.
  if (!setup.board.GetMobilityPositions(black)) {
    if (!setup.board.GetMobilityPositions(!black)) {
      Fail("the game is over: there is nothing to search");
    }
    Fail(std::string(black ? "black" : "white") + " to move has no legal move and must pass");
  }
  const ai::WeightSource weights = LoadWeightsOption(options.weights);
  // The move as the game plays it: level 1 at random, 2-3 by playouts, 4-12
  // by the search, whose result is replaced by playouts when not legal.
  ai::ComputerPlayer player(weights, options.level, options.seed);
  // Timing starts after the weights are loaded, so the seconds cover the choice of the move alone.
  const auto start = std::chrono::steady_clock::now();
  const Position p = player.ChooseMove(setup.board, black);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Read after ChooseMove, because the value and the counters printed below are what that call
  // left in the searcher.
  ai::AISearch& search = player.Searcher();
  // The two flags can differ. When a level 6 search gives an illegal move, searched is true and
  // fromSearch false: the source is then playouts and the value is left out, while nodes and
  // memory entries are still reported.
  const bool searched = options.level >= 4;
  const bool fromSearch = player.LastFromSearch();
  const char* source = fromSearch ? "search" : options.level == 1 ? "random" : "playouts";
  if (options.json) {
    // The value is null for a random or playout move, so that a reader does not take a leftover
    // number for an evaluation.
    nlohmann::json out = {
        {"color", black ? "black" : "white"},
        {"move", SquareName(p)},
        {"row", p.row},
        {"col", p.col},
        {"source", source},
        {"value", fromSearch ? nlohmann::json(ShortestDecimal(search.GetEvaluateValue()))
                             : nlohmann::json()},
        {"nodes", searched ? search.Nodes() : 0},
        {"seconds", seconds},
        {"memory", searched ? search.MemoryEntries() : 0}};
    std::cout << out.dump() << "\n";
    return;
  }
  std::cout << "to move: " << (black ? "black" : "white") << "\n";
  std::cout << "move: " << SquareName(p) << " (row " << p.row << ", col " << p.col << ")\n";
  if (fromSearch) {
    std::cout << "value: " << ShortestDecimal(search.GetEvaluateValue())
              << (search.GetBoard().TurnCount() >= 59 ? " (the last square is played unsearched)"
                                                      : "")
              << "\n";
  } else {
    std::cout << "chosen by: " << source
              << (searched ? " (the search's result was not a legal move)" : "") << "\n";
  }
  std::cout << "nodes: " << (searched ? search.Nodes() : 0) << "\n";
  // This line goes through stdio while its neighbours use cout, so their order depends on the two
  // staying synchronized, which is the default.
  std::printf("seconds: %.3f\n", seconds);
  std::cout << "memory entries: " << (searched ? search.MemoryEntries() : 0) << "\n";
}

const bool registeredSearch = RegisterCommand(
    {"search", "Search a position as the computer player of a level and print its move",
     [](CLI::App& app) {
       // Shared with the callback, because the parser fills the fields after this lambda has
       // returned.
       auto options = std::make_shared<SearchOptions>();
       // The check runs during parsing, so RunSearch can compare the level with 1 and 4 without
       // testing for values outside 1 to 12.
       app.add_option("--level", options->level, "computer level 1-12")
           ->check(CLI::Range(1, 12))
           ->capture_default_str();
       app.add_option("--position", options->position, POSITION_HELP);
       app.add_option(
           "--moves", options->moves,
           std::string("moves played from the start (or from --position): ") + TRANSCRIPT_HELP);
       app.add_option("--ggf", options->ggf, std::string(GGF_HELP) + ", searched at its end");
       app.add_option("--game", options->game, "the game of the --ggf file, from 1")
           ->capture_default_str();
       app.add_option("--weights", options->weights,
                      "weight file (default: the resource Book/test under the assets folder)");
       app.add_option("--seed", options->seed,
                      "seed of the random choices of levels 1-3 and of the playouts")
           ->capture_default_str();
       app.add_flag("--json", options->json, "print one JSON object");
       app.callback([options] { RunSearch(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
