#pragma once
// The object templates of the board: the disc with its state machine, a
// square with its touch area and marks, and the particle effects; their
// colours and sizes are the theme's (board3d).
#include <string>

#include "platform/engine.h"

namespace reversi::game {

platform::Template StoneTemplate();
// A square of `side` world units (the board's pitch).
platform::Template SquareTemplate(float side);
// Sparks of the theme's colours `COLOURS.from` and `.to`, of the count and
// speed `MOTION.count` and `.speed` (the theme's board3d section).
platform::Template BurstTemplate(const std::string& colours, const std::string& motion);
// A pulsing glow of the theme colour `colour`.
platform::Template GuideTemplate(const char* colour);
platform::Template WaveTemplate();
platform::Template EmphasizeTemplate();
platform::Template MobilityTemplate();

}  // namespace reversi::game
