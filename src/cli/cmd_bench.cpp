// reversi-cli bench: fixed searches whose total node count is a signature of
// the search's behaviour (it changes exactly when the search does), and the
// speed of the machine running them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "ai/search.h"
#include "cli/command.h"
#include "rules/notation.h"

namespace reversi::cli {
namespace {

// Chooses the level and weights of a run. RunBench builds one search from them, takes it through
// POSITIONS in order, and adds up nodes and times, split between middle game and exact endgame
// searches. Node totals can be compared only between runs with the same level, weights and
// positions, while the times also depend on the machine.
struct BenchOptions {
  int level = 12;
  std::string weights;
};

// `setup` is the 64 squares followed by the side to move, as ParseBoardSetup reads it. `kind` is a
// label for the printed table and plays no part in sorting a search into the exact or middle game
// totals.
struct BenchPosition {
  const char* setup;
  const char* kind;
};

// Positions of real games (WTH_2024, games 3, 10, 17, ...) after 4 to 50 moves.
constexpr BenchPosition POSITIONS[] = {
    {"------------------XO-------OX------OXX-----O-------------------- X", "opening"},
    {"---------------------------OOOX---OOOOO-----XXX----------------- X", "opening"},
    {"-------------------XX------XXO----XOOO----OOXO----OOX----------- X", "opening"},
    {"------------------XO-O----XXOOO---OOOOXX---XOXO----XXO----OX-X-- X", "middle game"},
    {"-----------------OOOOO---OOOOO---OOOXXX--XOOXXXX--OXXX----OOX--- X", "middle game"},
    {"---XXX----XXXX--XOOXOOO--OXXOOO-OXXOOXO---XXXOO----XOO------O--- X", "middle game"},
    {"--OO--O---OOXO--XXXXOX--XXXOXX--XXOXXXX-XXXOXX---XOOOO--X-OOOO-- X", "middle game"},
    {"--XXXXX---XXXXX-OXOXXXOOOXXXXOOOOXOXOOOXOOOOOOOO--OOOOO---OOO--- X", "14 empties"},
    {"X-XO-----XOOOO-OXXXXXOOOXXXXOOOOXXXOXOXOXXXOOXOO--OXXO-O--OOOOO- O", "13 empties"},
    {"------X-OXXXXX-OOXXXXOOOOXOXOOXOOXOOXOXOOOOOXXXOOOXOOXX--XXXXX-- X", "12 empties"},
    {"OXXOOX--OOOOO---OOOXOO-OOXOOOOO-OXXXXOO-OXXXXXO-OXOOXXX-XXXXXXX- O", "11 empties"},
    {"XXXXX---OOOOOOOOOOOXOOOOOXOXOOOXOXOOXOOXOOXXOXXX--XXXO-X--XX-OO- X", "10 empties"},
    // WTH_2024 games 100, 105, ..., 135 after 46 moves.
    {"--XXXXXX--OXXXXO-XXOOXXO-XOOOOXOX-OXOOXO--OXOXXO--XOXO-O-XXXX-OO X", "14 empties"},
    {"-XXXXX----XOXX-XO-OXOXXXOOXOXXOXOXOXOXOXOOXXXOOXO-XXXXO---O-XX-- X", "14 empties"},
    {"--X-O-O---XOOO--OOXXOXXXOOOOXXXXOXXOXXXXOOXOOXXXO-OOXX---OOOOOO- X", "14 empties"},
    {"-OOOOO---OOXOO--XOOOOOOOXXOOOXOOXXXOOOOOXXOXOX-X-OOOXO--O-OOO--- X", "14 empties"},
    {"-OOOOOOO--OXXXXXXXXOXOXXXXXXOXOXOXXOOOXXXXXXXOOX---X--OX---X---X X", "14 empties"},
    {"--XXXOO-O-XXOO--OOXOOOOOOXOOXXOOOOOOXXOOOOOOXXXO---OOXXX---OOO-- X", "14 empties"},
    {"--OOOOO---OOOO-O--OOOXOOOOOOOOOOXXXXOOXO-XXOXOOO--XXXXOO-O-XXXX- X", "14 empties"},
    {"--XXXXXOO-XOOXXXOOOOOOXOOOOXOOXOOOXOXOXOOOOXOOOOO--XXO----X----- X", "14 empties"},
};

// Peak resident memory of this process (VmHWM), in MiB; -1 if unknown.
double PeakMemoryMiB() {
  // Where this file does not exist the stream fails to open, the loop body does not run and the
  // result is -1.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // rfind with position 0 tests for a prefix. The name and its colon take 6 characters; stod
    // then skips the blanks and stops at the unit. A line "VmHWM:   204800 kB" gives 204800 / 1024
    // = 200 MiB.
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1.0;
}

void RunBench(const BenchOptions& options) {
  // Without a file the weights are generated in the program, so the signature can be reproduced
  // without any asset. A file that cannot be loaded ends the command before any search starts.
  ai::WeightSource weights;
  if (options.weights.empty()) {
    weights = {"synthetic (ai::SyntheticWeightBytes)", ai::SyntheticWeightBytes()};
  } else {
    try {
      weights = ai::LoadWeightFile(options.weights);
    } catch (const ai::WeightFileError& e) {
      Fail(e.what());
    }
  }
  // Built before the loop, so the cost of setting up the weights is not part of any measured time.
  ai::AISearch search(weights, options.level);
  std::printf("weights: %s\nlevel: %d (depth %d, exact from %d empties)\n\n", weights.name.c_str(),
              options.level, search.Depth(), search.DepthEndgame());
  std::printf("%3s  %-12s %-5s %10s %12s %9s %9s\n", "#", "position", "move", "value", "nodes",
              "seconds", "memory");
  // `total` is the signature. Each search adds its nodes to it and to exactly one of the other two
  // counters, so total = exactNodes + middleNodes, and the same holds for the seconds.
  std::uint64_t total = 0, exactNodes = 0, middleNodes = 0;
  double totalSeconds = 0, exactSeconds = 0, middleSeconds = 0;
  std::vector<double> times;
  std::size_t peakEntries = 0, peakBytes = 0;
  int index = 0;
  for (const BenchPosition& bp : POSITIONS) {
    ++index;
    // The result is used without a test, so every entry of POSITIONS must be a setup that
    // ParseBoardSetup accepts.
    const auto parsed = ParseBoardSetup(bp.setup);
    search.SetPosition(ai::ComputerPlayer::Squares(parsed.value->board),
                       parsed.value->isBlackToMove);
    search.SetAiTurnToCurrent();
    // Decided from the board before the search, by the number of turns played and the search's own
    // endgame depth. A change of --level can therefore move a position from one group to the
    // other.
    const bool exact =
        search.GetBoard().TurnCount() >= ai::AISearch::ALL_TURN - search.DepthEndgame();
    // The steady clock does not jump when the system time is adjusted. Parsing and setting the
    // position stay outside the measured span.
    const auto start = std::chrono::steady_clock::now();
    const Position p = search.Search();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Adding this up relies on Nodes() covering just the search that has ended.
    const std::uint64_t nodes = search.Nodes();
    total += nodes;
    totalSeconds += seconds;
    (exact ? exactNodes : middleNodes) += nodes;
    (exact ? exactSeconds : middleSeconds) += seconds;
    times.push_back(seconds);
    // The two maxima are kept separately, so they need not come from the same position.
    peakEntries = std::max(peakEntries, search.MemoryEntries());
    peakBytes = std::max(peakBytes, search.MemoryBytes());
    // The cast matches %llu on platforms where std::uint64_t is unsigned long. The temporary
    // string behind c_str() lives until printf has returned.
    std::printf("%3d  %-12s %-5s %10.3f %12llu %9.3f %9zu\n", index, bp.kind,
                p.IsOnBoard() ? SquareName(p).c_str() : "none", search.GetEvaluateValue(),
                static_cast<unsigned long long>(nodes), seconds, search.MemoryEntries());
  }
  // Both the median and times.back(), the worst time, need ascending order.
  std::sort(times.begin(), times.end());
  // With an even count the median is the mean of the two middle times: for the 20 positions here,
  // times[9] and times[10]. The table must hold at least one position for these accesses.
  const double median = times.size() % 2
                            ? times[times.size() / 2]
                            : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
  // Guards the division for a group that received no position: its time is 0 and it prints a rate
  // of 0. Otherwise 3,000,000 nodes in 1.5 s give 2,000,000 per second.
  auto rate = [](std::uint64_t n, double s) { return s > 0 ? static_cast<double>(n) / s : 0.0; };
  std::printf("\nnodes searched: %llu\n", static_cast<unsigned long long>(total));
  std::printf("time: %.3f s, %.0f nodes per second\n", totalSeconds, rate(total, totalSeconds));
  std::printf("middle game: %llu nodes, %.0f nodes per second\n",
              static_cast<unsigned long long>(middleNodes), rate(middleNodes, middleSeconds));
  std::printf("exact endgame: %llu nodes, %.0f nodes per second\n",
              static_cast<unsigned long long>(exactNodes), rate(exactNodes, exactSeconds));
  std::printf("time per move: median %.3f s, worst %.3f s\n", median, times.back());
  std::printf("memory: at most %zu entries (%.1f MiB of table); peak resident %.1f MiB\n",
              peakEntries, static_cast<double>(peakBytes) / (1024.0 * 1024.0), PeakMemoryMiB());
}

// The range check on --level runs in the parser, so RunBench does not test the level again.
const bool registeredBench = RegisterCommand(
    {"bench", "Search a fixed set of positions and print the node-count signature and the speed",
     [](CLI::App& app) {
       auto options = std::make_shared<BenchOptions>();
       app.add_option("--level", options->level, "computer level 1-12")
           ->check(CLI::Range(1, 12))
           ->capture_default_str();
       app.add_option("--weights", options->weights,
                      "weight file (default: the built-in synthetic weights, so that the "
                      "signature does not depend on a file)");
       app.callback([options] { RunBench(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
