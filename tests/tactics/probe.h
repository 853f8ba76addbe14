/*
 * Drives the detector through single moves on a chosen board and offers small helpers for
 * inspecting the candidates. Probe.Play checks the move, runs the first half of the detection,
 * places the stone, refreshes the index and fixed stones, then runs the second half into the same
 * list. Board and detector state persist between calls, so successive plays build on each other.
 */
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
  // The index and detector are bound to this object's board, so a copy's would still read the
  // original's.
  Probe(const Probe&) = delete;

  // Both halves of the detection around a legal move; all candidates in order.
  std::vector<tactics::CutInInfo> Play(Position move, bool black) {
    const auto flips = board.GetFlipPositions(move.row, move.col, black);
    if (board.GetStone(move.row, move.col) != Stone::NONE || !flips) {
      // This failure is not fatal: the test goes on with an empty list, while the board, lastFlips
      // and beforeCount keep their earlier values.
      ADD_FAILURE() << SquareName(move) << " is not a legal move for "
                    << (black ? "black" : "white");
      return {};
    }
    lastFlips = *flips;
    std::vector<tactics::CutInInfo> list;
    detector.CheckCutInBeforeUpdate(move.row, move.col, black, *flips, list, 0);
    beforeCount = list.size();
    board.PutStone(move.row, move.col, black);
    index.SetIndex();
    detector.SetFixStone();
    detector.CheckCutInAfterUpdate(move.row, move.col, black, *flips, list,
                                   board.Count(OwnStone(black)), 0);
    return list;
  }
  std::vector<tactics::CutInInfo> Play(const char* move, bool black) {
    // The text must name a valid square, because the parsed result is dereferenced without a
    // check.
    return Play(*ParseSquare(move), black);
  }

  Reversi board;
  // Members initialise in declaration order: board has to precede index, and both have to precede
  // detector.
  tactics::ReversiIndex index{board};
  tactics::CheckCutIn detector{board, index};
  PositionList lastFlips;
  std::size_t beforeCount = 0;  // candidates of the before-move half in the last Play
};

// Returns the first match as a pointer into the caller's list, or nullptr. It dangles once that
// list is destroyed or reallocated, so don't keep the result of a call on a temporary.
inline const tactics::CutInInfo* Find(const std::vector<tactics::CutInInfo>& list,
                                      tactics::Tactics tactics) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const tactics::CutInInfo& c) { return c.tactics == tactics; });
  return it == list.end() ? nullptr : &*it;
}

inline std::vector<tactics::Tactics> TacticsOf(const std::vector<tactics::CutInInfo>& list) {
  std::vector<tactics::Tactics> t;
  for (const tactics::CutInInfo& c : list) t.push_back(c.tactics);
  return t;
}

inline std::string Describe(const std::vector<tactics::CutInInfo>& list) {
  std::string text;
  for (const tactics::CutInInfo& c : list)
    text += std::string(tactics::TacticsName(c.tactics)) + " ";
  return text;
}

// The situation and size every candidate of a tactic carries (EDGE aside).
struct Look {
  tactics::Situation situation;
  bool isLarge;
};

// EDGE would fall into the default group as well, so callers must leave it out before comparing
// looks.
inline Look LookOf(tactics::Tactics t) {
  switch (t) {
    case tactics::Tactics::ONE:
    case tactics::Tactics::DUMPLING:
    case tactics::Tactics::DIVIDE:
    case tactics::Tactics::PULL:
    case tactics::Tactics::FOLLOW:
    case tactics::Tactics::COUNTER:
    case tactics::Tactics::RASP:
    case tactics::Tactics::EVEN:
    case tactics::Tactics::LAST:
    case tactics::Tactics::ATTACK_C:
      return {tactics::Situation::POSITIVE, false};
    case tactics::Tactics::ATTACK_WING:
    case tactics::Tactics::LINE:
    case tactics::Tactics::STONER:
    case tactics::Tactics::CORNER:
    case tactics::Tactics::REPEAT:
      return {tactics::Situation::POSITIVE, true};
    case tactics::Tactics::WALL:
    case tactics::Tactics::BREAK:
    case tactics::Tactics::MIDDLE:
    case tactics::Tactics::PUT_C:
    case tactics::Tactics::SPECIFY:
    case tactics::Tactics::PUT_X:
      return {tactics::Situation::NEGATIVE, false};
    default:  // PUT_A, PUT_B, MARGIN, TWIN
      return {tactics::Situation::MIDDLE, false};
  }
}

}  // namespace reversi::testing
