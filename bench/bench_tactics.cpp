// Timing of the tactics recognition on real games. The first part replays
// every game of a WTHOR database and times one move's whole recognition
// (both halves of the detection, the line indices, the stable discs and the
// selection), then prints the median, 99th percentile and maximum with how
// often each tactic was a candidate and was chosen. The Google Benchmark
// part times single tests on fixed positions.
//
//   bench_tactics [--wthor FILE] [--passes N] [benchmark flags]
//   (default: WTH_2004.wtb of the shared data beside the source tree, 3 passes)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "rules/wthor.h"
#include "tactics/check_cut_in.h"
#include "tactics/tactics_session.h"

namespace reversi::tactics {
namespace {

constexpr std::size_t TACTICS = static_cast<std::size_t>(Tactics::COUNT);

struct Survey {
  std::vector<double> micros;  // one entry per move
  std::array<long, TACTICS> candidate{};
  std::array<long, TACTICS> chosen{};
  long movesWithCutIn = 0;
  long breakWithoutSquares = 0;
  long games = 0;
  long errors = 0;
  double firstPassMax = 0;
  std::vector<std::pair<std::size_t, std::size_t>> where;  // (game, ply) of each move
};

// Records one pass over every game; `micros` keeps, per move, the fastest of
// the passes made so far, so that a pass slowed by other work on the machine
// does not stand for the recognition's own cost.
void SurveyGames(const wthor::Database& db, Survey& survey, bool first) {
  std::size_t move = 0;
  for (std::size_t g = 0; g < db.games.size(); ++g) {
    const auto moves = wthor::Moves(db.games[g]);
    if (!moves) {
      ++survey.errors;
      continue;
    }
    Match match;
    TacticsSession session(match);
    for (std::size_t ply = 0; ply < moves.value->size(); ++ply) {
      const Position p = (*moves.value)[ply];
      if (!match.reversi.GetMobilityPositions(match.isBlackTurn)) match.isBlackTurn ^= true;
      const auto start = std::chrono::steady_clock::now();
      const auto tactics = session.PlayMove(p.row, p.col);
      const auto end = std::chrono::steady_clock::now();
      if (!tactics) {
        ++survey.errors;
        break;
      }
      match.DecideNextTurn();
      const double micros = std::chrono::duration<double, std::micro>(end - start).count();
      if (first) {
        survey.micros.push_back(micros);
        survey.where.emplace_back(g + 1, ply + 1);
        survey.firstPassMax = std::max(survey.firstPassMax, micros);
      } else {
        survey.micros[move] = std::min(survey.micros[move], micros);
      }
      ++move;
      if (!first) continue;
      for (const CutInInfo& c : tactics->candidates) {
        ++survey.candidate[static_cast<std::size_t>(c.tactics)];
        if (c.tactics == Tactics::BREAK && !c.emphasize) ++survey.breakWithoutSquares;
      }
      if (tactics->chosen) {
        ++survey.movesWithCutIn;
        ++survey.chosen[static_cast<std::size_t>(tactics->chosen->tactics)];
      }
    }
    if (first) ++survey.games;
  }
}

double Percentile(const std::vector<double>& sorted, double q) {
  const std::size_t i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1));
  return sorted[i];
}

int RunSurvey(const std::string& path, int passes) {
  const auto db = wthor::ReadFile(path);
  if (!db) {
    std::fprintf(stderr, "bench_tactics: %s\n", db.error.c_str());
    return 1;
  }
  Survey survey;
  for (int pass = 0; pass < passes; ++pass) SurveyGames(*db.value, survey, pass == 0);
  if (survey.micros.empty()) return 1;
  const auto slowest = static_cast<std::size_t>(
      std::max_element(survey.micros.begin(), survey.micros.end()) - survey.micros.begin());
  std::vector<double> sorted = survey.micros;
  std::sort(sorted.begin(), sorted.end());
  double total = 0;
  for (double m : sorted) total += m;
  const double n = static_cast<double>(sorted.size());
  std::printf("%s: %ld games, %zu moves, %ld errors\n", path.c_str(), survey.games, sorted.size(),
              survey.errors);
  std::printf(
      "one move's recognition, fastest of %d passes: median %.1f us, 99th percentile "
      "%.1f us, max %.1f us (game %zu, move %zu), mean %.1f us\n",
      passes, Percentile(sorted, 0.5), Percentile(sorted, 0.99), sorted.back(),
      survey.where[slowest].first, survey.where[slowest].second, total / n);
  std::printf("slowest move of the first pass alone: %.1f us\n", survey.firstPassMax);
  std::printf("moves with a cut-in: %.2f%%; BREAK without squares: %ld of %ld\n",
              100.0 * static_cast<double>(survey.movesWithCutIn) / n, survey.breakWithoutSquares,
              survey.candidate[static_cast<std::size_t>(Tactics::BREAK)]);
  std::printf("%-12s %10s %8s %10s\n", "tactic", "candidate", "%moves", "chosen");
  for (std::size_t t = 0; t < TACTICS; ++t) {
    std::printf("%-12s %10ld %8.2f %10ld\n",
                std::string(TacticsName(static_cast<Tactics>(t))).c_str(), survey.candidate[t],
                100.0 * static_cast<double>(survey.candidate[t]) / n, survey.chosen[t]);
  }
  return 0;
}

// One whole game's recognition, move by move: the first game of the database.
std::vector<Position> benchGame;

void BM_RecognitionOfAWholeGame(benchmark::State& state) {
  for (auto _ : state) {
    Match match;
    TacticsSession session(match);
    for (const Position& p : benchGame) {
      if (!match.reversi.GetMobilityPositions(match.isBlackTurn)) match.isBlackTurn ^= true;
      benchmark::DoNotOptimize(session.PlayMove(p.row, p.col));
      match.DecideNextTurn();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(benchGame.size()));
}
BENCHMARK(BM_RecognitionOfAWholeGame);

// The costly tests alone, for every legal move after the first 30 moves of
// that game.
struct MiddleGame {
  Match match;
  MiddleGame() {
    for (const Position& p : std::vector<Position>(benchGame.begin(), benchGame.begin() + 30)) {
      if (!match.reversi.GetMobilityPositions(match.isBlackTurn)) match.isBlackTurn ^= true;
      match.OnBoardTouch(p.row, p.col);
    }
  }
};

void BM_MarginOnEveryMove(benchmark::State& state) {
  MiddleGame game;
  const ReversiIndex index(game.match.reversi);
  const CheckCutIn detector(game.match.reversi, index);
  const bool black = game.match.isBlackTurn;
  const auto moves = game.match.reversi.GetMobilityPositions(black);
  for (auto _ : state) {
    for (const Position& p : *moves) {
      const auto flips = game.match.reversi.GetFlipPositions(p.row, p.col, black);
      benchmark::DoNotOptimize(detector.IsMargin(p.row, p.col, black, *flips));
    }
  }
}
BENCHMARK(BM_MarginOnEveryMove);

void BM_WallOnEveryMove(benchmark::State& state) {
  MiddleGame game;
  const bool black = game.match.isBlackTurn;
  const auto moves = game.match.reversi.GetMobilityPositions(black);
  for (auto _ : state) {
    for (const Position& p : *moves) {
      Reversi after = game.match.reversi;
      const auto flips = after.GetFlipPositions(p.row, p.col, black);
      after.PutStone(p.row, p.col, black);
      const ReversiIndex index(after);
      CheckCutIn detector(after, index);
      benchmark::DoNotOptimize(detector.IsWall(p.row, p.col, black, *flips));
    }
  }
}
BENCHMARK(BM_WallOnEveryMove);

}  // namespace
}  // namespace reversi::tactics

int main(int argc, char** argv) {
  std::string path = "../shared/data/wthor/WTH_2004.wtb";
  int passes = 3;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--wthor") == 0 && i + 1 < argc) {
      path = argv[++i];
    } else if (std::strcmp(argv[i], "--passes") == 0 && i + 1 < argc) {
      passes = std::max(1, std::atoi(argv[++i]));
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (const int status = reversi::tactics::RunSurvey(path, passes)) return status;
  const auto db = reversi::wthor::ReadFile(path);
  reversi::tactics::benchGame = *reversi::wthor::Moves(db.value->games.front()).value;
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
