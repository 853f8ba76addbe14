#pragma once
// How bad a move was, from its loss in discs against the best move.
#include <array>
#include <string_view>

namespace reversi::review {

enum class MoveClass { BEST, GOOD, INACCURACY, MISTAKE, BLUNDER };
inline constexpr std::size_t MOVE_CLASS_COUNT = 5;

// The largest loss of each class up to MISTAKE; anything above is a blunder.
inline constexpr double GOOD_MAX_LOSS = 2.0;
inline constexpr double INACCURACY_MAX_LOSS = 5.0;
inline constexpr double MISTAKE_MAX_LOSS = 11.0;

MoveClass ClassOfLoss(double loss);
std::string_view ClassName(MoveClass moveClass);  // "best", "good", ...

}  // namespace reversi::review
