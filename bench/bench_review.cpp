// Timing of the whole-game review on real games: every move of the first
// finished 60-move games of a WTHOR database analysed as `reversi-cli
// review` does it (depth 10, exact from 20 empties, 2 threads by default),
// with the median and worst time per game and the positions solved.
//
//   bench_review [--wthor FILE] [--games N] [--threads T] [--depth D] [--exact-empties E]
//   (default: WTH_2004.wtb of the shared data beside the source tree, 20 games)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ai/weights.h"
#include "review/game_review.h"
#include "rules/wthor.h"

namespace reversi {
namespace {

struct BenchOptions {
  std::string path = "../shared/data/wthor/WTH_2004.wtb";
  std::size_t games = 20;
  int threads = 2;
  review::SearchDepths depths;
};

BenchOptions ParseOptions(int argc, char** argv) {
  BenchOptions o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const char* value = argv[i + 1];
    if (std::strcmp(argv[i], "--wthor") == 0) {
      o.path = value;
    } else if (std::strcmp(argv[i], "--games") == 0) {
      o.games = static_cast<std::size_t>(std::max(1, std::atoi(value)));
    } else if (std::strcmp(argv[i], "--threads") == 0) {
      o.threads = std::max(1, std::atoi(value));
    } else if (std::strcmp(argv[i], "--depth") == 0) {
      o.depths.middle = std::max(1, std::atoi(value));
    } else if (std::strcmp(argv[i], "--exact-empties") == 0) {
      o.depths.exactEmpties = std::atoi(value);
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      std::exit(2);
    }
  }
  return o;
}

// The first `count` games of the database that fill the board.
std::vector<std::vector<Position>> FullGames(const wthor::Database& db, std::size_t count) {
  std::vector<std::vector<Position>> games;
  for (const wthor::Game& game : db.games) {
    const auto moves = wthor::Moves(game);
    if (moves && moves.value->size() == 60) games.push_back(*moves.value);
    if (games.size() == count) break;
  }
  return games;
}

int Run(const BenchOptions& o) {
  const auto db = wthor::ReadFile(o.path);
  if (!db) {
    std::fprintf(stderr, "%s\n", db.error.c_str());
    return 1;
  }
  const ai::WeightSource weights = ai::LoadWeightResource("Book/test");
  std::printf("review: depth %d, exact from %d empties, %d threads\n", o.depths.middle,
              o.depths.exactEmpties, o.threads);
  std::vector<double> seconds;
  for (const auto& moves : FullGames(*db.value, o.games)) {
    review::GameReview game(weights, o.depths, *review::ReadGame({}, moves).value, o.threads);
    const auto start = std::chrono::steady_clock::now();
    game.Run();
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::printf("game %2zu: %6.2f s\n", seconds.size(), seconds.back());
    std::fflush(stdout);
  }
  std::vector<double> sorted = seconds;
  std::sort(sorted.begin(), sorted.end());
  std::printf("%zu games: median %.2f s, worst %.2f s\n", sorted.size(), sorted[sorted.size() / 2],
              sorted.back());
  return 0;
}

}  // namespace
}  // namespace reversi

int main(int argc, char** argv) { return reversi::Run(reversi::ParseOptions(argc, argv)); }
