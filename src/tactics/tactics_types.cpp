/*
 * Turns the enum values into their names through arrays indexed by the value, with one shared
 * bounds check that answers "?" for numbers outside an array.
 */
#include "tactics/tactics_types.h"

#include <array>

namespace reversi::tactics {
namespace {

// The order has to follow the enum values. COUNT fixes the length at 27: a name too many does not
// compile, a name too few leaves an empty one at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Tactics::COUNT)> TACTICS_NAMES = {
    "ONE",   "DUMPLING",    "DIVIDE",  "WALL",   "BREAK",  "PULL",    "MIDDLE", "PUT_A", "PUT_B",
    "PUT_C", "FOLLOW",      "COUNTER", "RASP",   "MARGIN", "SPECIFY", "EVEN",   "LAST",  "ATTACK_C",
    "TWIN",  "ATTACK_WING", "LINE",    "STONER", "PUT_X",  "CORNER",  "REPEAT", "EDGE",  "OPENING"};
constexpr std::array<std::string_view, 3> SITUATION_NAMES = {"MIDDLE", "NEGATIVE", "POSITIVE"};
constexpr std::array<std::string_view, 5> EDGE_NAMES = {"WING", "BLOCK", "MOUNT", "BOMB", "NONE"};

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int32_t value) {
  // N comes from the array, so Situation stops at 2 and Edge at 4.
  if (value < 0 || static_cast<std::size_t>(value) >= N) return "?";
  return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view TacticsName(Tactics tactics) {
  return NameAt(TACTICS_NAMES, static_cast<std::int32_t>(tactics));
}
std::string_view SituationName(Situation situation) {
  return NameAt(SITUATION_NAMES, static_cast<std::int32_t>(situation));
}
std::string_view EdgeName(Edge edge) { return NameAt(EDGE_NAMES, static_cast<std::int32_t>(edge)); }

}  // namespace reversi::tactics
