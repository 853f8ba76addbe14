// reversi-cli perft: counts leaf positions to check move generation.
#include <chrono>
#include <cstdio>

#include "cli/command.h"
#include "cli/position_option.h"
#include "rules/perft.h"

namespace reversi::cli {
namespace {

struct PerftOptions {
  int depth = 1;
  std::string position;
  std::string board = "game";
};

void RunPerft(const PerftOptions& options) {
  const BoardSetup setup = StartSetup(options.position);
  const bool black = setup.isBlackToMove;
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t leaves =
      Perft(setup.board.Own(black), setup.board.Opponent(black), options.depth);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("perft(%d) = %llu\n", options.depth, static_cast<unsigned long long>(leaves));
  std::printf("%.3f s, %.1f million leaves per second\n", seconds,
              seconds > 0 ? static_cast<double>(leaves) / seconds / 1e6 : 0.0);
}

const bool registered = RegisterCommand({
    "perft", "Count the leaf positions DEPTH plies ahead (passes count as plies)",
    [](CLI::App& app) {
      auto options = std::make_shared<PerftOptions>();
      app.add_option("DEPTH", options->depth, "plies to look ahead")
          ->required()
          ->check(CLI::Range(0, 60));
      app.add_option("--position", options->position, POSITION_HELP);
      app.add_option("--board", options->board, "which board generates the moves")
          ->check(CLI::IsMember({"game"}));
      app.callback([options] { RunPerft(*options); });
    }});

}  // namespace
}  // namespace reversi::cli
