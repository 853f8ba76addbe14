#pragma once
// One frame of the engine's clock at 60 frames a second, as the tests step it.
inline constexpr double kDt = 1 / 60.0;
