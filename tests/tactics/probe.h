#pragma once
// A board with its line-pattern index and a detector, driven move by move as
// the match controller drives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boards.h"
#include "rules/notation.h"
#include "tactics/check_cut_in.h"

namespace reversi::testing {

class Probe {
 public:
  explicit Probe(const Reversi& start) : board(start) {}
  Probe(const Probe&) = delete;

  // Both halves of the detection around a legal move; all candidates in order.
  std::vector<CutInInfo> Play(Position move, bool black) {
    const auto flips = board.GetFlipPositions(move.row, move.col, black);
    if (board.GetStone(move.row, move.col) != Stone::NONE || !flips) {
      ADD_FAILURE() << SquareName(move) << " is not a legal move for "
                    << (black ? "black" : "white");
      return {};
    }
    lastFlips = *flips;
    std::vector<CutInInfo> list;
    detector.CheckCutInBeforeUpdate(move.row, move.col, black, *flips, list, 0);
    beforeCount = list.size();
    board.PutStone(move.row, move.col, black);
    index.SetIndex();
    detector.SetFixStone();
    detector.CheckCutInAfterUpdate(move.row, move.col, black, *flips, list,
                                   board.Count(OwnStone(black)), 0);
    return list;
  }
  std::vector<CutInInfo> Play(const char* move, bool black) {
    return Play(*ParseSquare(move), black);
  }

  Reversi board;
  ReversiIndex index{board};
  CheckCutIn detector{board, index};
  PositionList lastFlips;
  std::size_t beforeCount = 0;  // candidates of the before-move half in the last Play
};

inline const CutInInfo* Find(const std::vector<CutInInfo>& list, Tactics tactics) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const CutInInfo& c) { return c.tactics == tactics; });
  return it == list.end() ? nullptr : &*it;
}

inline std::vector<Tactics> TacticsOf(const std::vector<CutInInfo>& list) {
  std::vector<Tactics> t;
  for (const CutInInfo& c : list) t.push_back(c.tactics);
  return t;
}

inline std::string Describe(const std::vector<CutInInfo>& list) {
  std::string text;
  for (const CutInInfo& c : list) text += std::string(TacticsName(c.tactics)) + " ";
  return text;
}

// The situation and size every candidate of a tactic carries (EDGE aside).
struct Look {
  Situation situation;
  bool isLarge;
};

inline Look LookOf(Tactics t) {
  switch (t) {
    case Tactics::ONE:
    case Tactics::DUMPLING:
    case Tactics::DIVIDE:
    case Tactics::PULL:
    case Tactics::FOLLOW:
    case Tactics::COUNTER:
    case Tactics::RASP:
    case Tactics::EVEN:
    case Tactics::LAST:
    case Tactics::ATTACK_C:
      return {Situation::POSITIVE, false};
    case Tactics::ATTACK_WING:
    case Tactics::LINE:
    case Tactics::STONER:
    case Tactics::CORNER:
    case Tactics::REPEAT:
      return {Situation::POSITIVE, true};
    case Tactics::WALL:
    case Tactics::BREAK:
    case Tactics::MIDDLE:
    case Tactics::PUT_C:
    case Tactics::SPECIFY:
    case Tactics::PUT_X:
      return {Situation::NEGATIVE, false};
    default:  // PUT_A, PUT_B, MARGIN, TWIN
      return {Situation::MIDDLE, false};
  }
}

}  // namespace reversi::testing
