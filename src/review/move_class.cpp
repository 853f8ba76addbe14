// The classes of a loss.
#include "review/move_class.h"

namespace reversi::review {

// Sorts a loss into the first class whose limit it does not exceed: 2.0 is GOOD, 2.5 an INACCURACY
// and 11.5 a BLUNDER.
MoveClass ClassOfLoss(double loss) {
  if (loss <= 0.0) return MoveClass::BEST;
  if (loss <= GOOD_MAX_LOSS) return MoveClass::GOOD;
  if (loss <= INACCURACY_MAX_LOSS) return MoveClass::INACCURACY;
  if (loss <= MISTAKE_MAX_LOSS) return MoveClass::MISTAKE;
  return MoveClass::BLUNDER;
}

std::string_view ClassName(MoveClass moveClass) {
  // Indexed by the enum's value, so the names must keep its order.
  static constexpr std::array<std::string_view, MOVE_CLASS_COUNT> NAMES = {
      "best", "good", "inaccuracy", "mistake", "blunder"};
  return NAMES[static_cast<std::size_t>(moveClass)];
}

}  // namespace reversi::review
