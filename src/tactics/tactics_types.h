#pragma once
// The values that describe a recognised tactic: which one, how it bodes for
// the side that played it, the edge shape it names, and the record that
// carries all of it from the detector to the selection and the screen.
#include <cstdint>
#include <string_view>

#include "rules/position_list.h"

namespace reversi::tactics {

enum class Tactics : std::int32_t {
  ONE = 0,
  DUMPLING = 1,
  DIVIDE = 2,
  WALL = 3,
  BREAK = 4,
  PULL = 5,
  MIDDLE = 6,
  PUT_A = 7,
  PUT_B = 8,
  PUT_C = 9,
  FOLLOW = 10,
  COUNTER = 11,
  RASP = 12,
  MARGIN = 13,
  SPECIFY = 14,
  EVEN = 15,
  LAST = 16,
  ATTACK_C = 17,
  TWIN = 18,
  ATTACK_WING = 19,
  LINE = 20,
  STONER = 21,
  PUT_X = 22,
  CORNER = 23,
  REPEAT = 24,
  EDGE = 25,
  OPENING = 26,  // never produced
  COUNT = 27,
};

// How a tactic bodes for the side that played it; chooses the cut-in's sound.
enum class Situation : std::int32_t { MIDDLE = 0, NEGATIVE = 1, POSITIVE = 2 };

// The named edge shapes.
enum class Edge : std::int32_t { WING = 0, BLOCK = 1, MOUNT = 2, BOMB = 3, NONE = 4 };

// One recognised tactic. The all-zero record (ONE, no squares, small,
// MIDDLE, WING) is what the selection returns for an empty list.
struct CutInInfo {
  Tactics tactics = Tactics::ONE;
  OptionalPositions emphasize;  // squares marked before the cut-in, or none
  bool isLarge = false;         // the large cut-in over the board
  Situation situation = Situation::MIDDLE;
  Edge edge = Edge::WING;  // the shape for EDGE; the detector writes NONE for every other tactic

  friend bool operator==(const CutInInfo&, const CutInInfo&) = default;
};

// Upper-case member names, as written in logs and in the command line's JSON.
std::string_view TacticsName(Tactics tactics);  // "ONE" ... "OPENING"; "?" outside
std::string_view SituationName(Situation situation);
std::string_view EdgeName(Edge edge);

}  // namespace reversi::tactics
