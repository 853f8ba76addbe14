#pragma once
// The scenes of the game screen: "Game" and the dialogs over it ("Result",
// "Stop", "Option_Game"), registered under their exact names, and the
// settings a title screen would make for a match started straight away.
#include <string>

#include "platform/anim2d.h"
#include "platform/engine.h"

namespace reversi::game {

void RegisterGameScenes(platform::Engine& engine);
void BuildGame(platform::Engine& engine);
void BuildResult(platform::Engine& engine);
void BuildStop(platform::Engine& engine);
void BuildOptionGame(platform::Engine& engine);

// The match of `--scene Game [--mode ai|2p] [--level N] [--first player|cpu]`.
struct MatchOptions {
  std::string mode = "ai";
  int level = 1;
  std::string first = "player";
};
void ApplyMatchOptions(const MatchOptions& options);

// The canvas's visible half-height on this screen (480 on a 9:16 screen,
// more on narrower ones).
float CanvasHalfHeight(const platform::Engine& engine);
// How far above the canvas' lower edge the person's side panel stands (the
// theme's "gameScreen.personPanel").
float PersonPanelY();
float MainCameraFieldOfView(const platform::Engine& engine);

}  // namespace reversi::game
