#pragma once
// The object templates of the board: the disc with its state machine, a
// square with its touch area and marks, and the particle effects.
#include "platform/engine.h"

namespace reversi::game {

platform::Template StoneTemplate();
platform::Template SquareTemplate();
platform::Template BurstTemplate(platform::Color from, platform::Color to, int count, float speed);
platform::Template GuideTemplate(platform::Color color);
platform::Template WaveTemplate();
platform::Template EmphasizeTemplate();
platform::Template MobilityTemplate();
// The board itself: frame, felt and grid lines, with the four star points.
void BuildBoardMesh(platform::Engine& engine, platform::GameObject* board, float boardScale);

}  // namespace reversi::game
