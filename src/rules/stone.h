#pragma once
#include <cstdint>

namespace reversi {

// What a square holds.
enum class Stone : std::int32_t { NONE = 0, BLACK = 1, WHITE = 2, COUNT = 3 };

constexpr Stone OwnStone(bool isBlack) { return isBlack ? Stone::BLACK : Stone::WHITE; }

}  // namespace reversi
