#pragma once
// Helpers of the NBoard engine's tests: random games, GGF sessions, the
// lines of an answer.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "records/ggf.h"
#include "run_command.h"

namespace reversi::test {

inline const std::string NBOARD = std::string("nboard --weights ") + SYNTHETIC_WEIGHTS;

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> LinesStartingWith(const std::string& text,
                                                  const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : Lines(text)) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// A random game from the start until `stop` holds (or the game ends).
template <typename Stop>
records::LineReplay RandomLine(std::mt19937& random, Stop stop) {
  records::LineReplay replay;
  while (!replay.IsFinished() && !stop(replay)) {
    const BoardSetup& p = replay.Current();
    const auto legal = p.board.GetMobilityPositions(p.isBlackToMove);
    const std::size_t pick = random() % legal->size();
    EXPECT_EQ(replay.Play(records::RecordMove{(*legal)[pick]}), "");
  }
  return replay;
}

inline int Empties(const records::LineReplay& r) { return r.Current().board.Count(Stone::NONE); }

inline std::string SetGame(const records::LineReplay& replay) {
  return "set game " + records::WriteGgf(records::GgfFromReplay(replay)) + "\n";
}

}  // namespace reversi::test
