#pragma once
// A match as it can be opened on the game screen at any move: who plays,
// the computer's level, the moves so far and whether the person had help.
// A resumed match, a position from a review, a test all start from one.
#include <string>

namespace reversi {

struct MatchSetup {
  bool isAIMode = true;
  int level = 1;            // the computer's level, 1-12
  bool personFirst = true;  // against the computer: the person plays black
  std::string moves;        // "f5d6c3", passes implied
  bool assisted = false;    // a take-back or a hint was used: no points
  friend bool operator==(const MatchSetup&, const MatchSetup&) = default;
};

}  // namespace reversi
