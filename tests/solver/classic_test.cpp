// The classic test positions in the classic count (empties to the winner):
// the solver's value must equal the best annotated value, and its move must
// be one of the moves annotated with it. Positions 1-19 and 40 run by
// default; 20-39 and 40-59 take minutes: run them by hand with
//   solver_classic_test --gtest_also_run_disabled_tests
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/bitboard.h"
#include "solver/solver.h"

namespace reversi::solver {
namespace {

struct Annotated {
  bitboard::Bits own = 0, opp = 0;
  std::vector<std::pair<int, int>> moves;  // (square, value) as annotated
};

// One line: 64 squares from a1 to h8 (X, O, -), the side to move, then
// "; A2:+38; C7:+36; ..." .
Annotated ParseLine(const std::string& line) {
  Annotated a;
  const bool black = line.at(65) == 'X';
  for (int sq = 0; sq < 64; ++sq) {
    const char c = line[sq];
    if (c == '-') continue;
    ((c == 'X') == black ? a.own : a.opp) |= bitboard::Bit(sq);
  }
  std::istringstream rest(line.substr(66));
  std::string item;
  while (std::getline(rest, item, ';')) {
    const auto colon = item.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = item.substr(item.find_first_not_of(' '), 2);
    const int square = (name[1] - '1') * 8 + (name[0] - 'A');
    a.moves.emplace_back(square, std::stoi(item.substr(colon + 1)));
  }
  return a;
}

std::vector<Annotated> ReadSet(const std::string& name) {
  std::ifstream in(std::string(REVERSI_SHARED_DIR) + "/data/ffo/" + name);
  std::vector<Annotated> set;
  for (std::string line; std::getline(in, line);) {
    if (line.size() > 66) set.push_back(ParseLine(line));
  }
  return set;
}

// Positions `first` to `last` of the file whose first position is `base`.
void ExpectAnnotated(const std::string& name, int base, int first, int last, int threads) {
  const std::vector<Annotated> set = ReadSet(name);
  ASSERT_GE(static_cast<int>(set.size()), last - base + 1)
      << name << " not found under " << REVERSI_SHARED_DIR;
  Solver solver({.threads = threads, .table_megabytes = 64}, {.empties_to_winner = true});
  for (int number = first; number <= last; ++number) {
    const Annotated& a = set[number - base];
    const Result r = solver.Solve(a.own, a.opp);
    EXPECT_EQ(r.value, a.moves.front().second) << "position " << number;
    bool annotated = false;
    for (const auto& [square, value] : a.moves) annotated |= square == r.best && value == r.value;
    EXPECT_TRUE(annotated) << "position " << number << " move " << r.best;
  }
}

TEST(SolverClassicTest, Positions1To19) { ExpectAnnotated("fforum-1-19.obf", 1, 1, 19, 1); }
TEST(SolverClassicTest, Position40) { ExpectAnnotated("fforum-40-59.obf", 40, 40, 40, 1); }
TEST(SolverClassicTest, DISABLED_Positions20To39) {
  ExpectAnnotated("fforum-20-39.obf", 20, 20, 39, 4);
}
TEST(SolverClassicTest, DISABLED_Positions40To59) {
  ExpectAnnotated("fforum-40-59.obf", 40, 40, 59, 4);
}

}  // namespace
}  // namespace reversi::solver
