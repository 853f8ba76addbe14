// reversi-cli perft: counts leaf positions to check move generation.
#include <array>
#include <chrono>
#include <cstdio>

#include "ai/perft.h"
#include "cli/command.h"
#include "cli/position_option.h"
#include "rules/perft.h"

namespace reversi::cli {
namespace {

// Counts and times the positions a given number of plies ahead, with a choice of two move
// generators whose counts can be compared. RunPerft sets up the start position, then calls Perft
// on the bitboards or SearchBoardLeaves on the search board, and prints the leaves and the speed.
// The timing covers the conversion to the search board too.
struct PerftOptions {
  int depth = 1;
  std::string position;
  std::string board = "game";
};

// Perft through the search board's PutStone/Undo. The board cannot hold a
// side to move that must pass, so such a start is taken as its pass ply.
std::uint64_t SearchBoardLeaves(const BoardSetup& setup, int depth) {
  std::array<Stone, 64> squares{};
  for (int sq = 0; sq < 64; ++sq) squares[sq] = setup.board.GetStone(sq / 8, sq % 8);
  ai::Board board;
  board.SetPosition(squares, setup.isBlackToMove);
  // At depth 0 the start is itself the only leaf, so no pass is taken. Otherwise the pass costs a
  // ply: a depth of 5 leaves 4 for the other side.
  if (depth > 0 && !board.IsFinished() && !board.GetMobility()) {
    board.SetPosition(squares, !setup.isBlackToMove);
    --depth;
  }
  return ai::SearchBoardPerft(board, depth);
}

void RunPerft(const PerftOptions& options) {
  const BoardSetup setup = StartSetup(options.position);
  const bool black = setup.isBlackToMove;
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t leaves =
      options.board == "search"
          ? SearchBoardLeaves(setup, options.depth)
          : Perft(setup.board.Own(black), setup.board.Opponent(black), options.depth);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The cast matches %llu, whatever type std::uint64_t is on the platform.
  std::printf("perft(%d) = %llu\n", options.depth, static_cast<unsigned long long>(leaves));
  // 3,000,000 leaves in 2 s print as 1.5; a time of zero prints 0.0 instead of dividing by it.
  std::printf("%.3f s, %.1f million leaves per second\n", seconds,
              seconds > 0 ? static_cast<double>(leaves) / seconds / 1e6 : 0.0);
}

const bool registeredPerft = RegisterCommand(
    {"perft", "Count the leaf positions DEPTH plies ahead (passes count as plies)",
     [](CLI::App& app) {
       // Shared ownership keeps the options alive after this lambda returns: parsing fills them
       // and the callback reads them later.
       auto options = std::make_shared<PerftOptions>();
       app.add_option("DEPTH", options->depth, "plies to look ahead")
           ->required()
           ->check(CLI::Range(0, 60));
       app.add_option("--position", options->position, POSITION_HELP);
       app.add_option("--board", options->board,
                      "which board generates the moves: game (bitboards) or search (the "
                      "computer player's line-index board)")
           ->check(CLI::IsMember({"game", "search"}));
       app.callback([options] { RunPerft(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
