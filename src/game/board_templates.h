#pragma once
// The object templates of the board: the disc with its state machine, a
// square with its touch area and marks, the guides, the flip wave and the
// emphasis; their colours and sizes are the theme's (board3d). The sparks
// of a move are templates of assets/layouts/game_effects.json.
#include "platform/engine.h"

namespace reversi::game {

platform::Template StoneTemplate();
// A square of `side` world units (the board's pitch).
platform::Template SquareTemplate(float side);
// A pulsing glow of the theme colour `colour`.
platform::Template GuideTemplate(const char* colour);
platform::Template WaveTemplate();
platform::Template EmphasizeTemplate();
platform::Template MobilityTemplate();

}  // namespace reversi::game
