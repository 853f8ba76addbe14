// The scenes of the `reversi` program and the first one it starts. Screens
// register their builders here under their exact names.
#pragma once

#include <string>

#include "platform/engine.h"

namespace reversi::app {

void RegisterScenes(platform::Engine& e);
// The scene the program starts with when --scene is not given.
std::string FirstScene();
// Script commands of the program (added to the built-in ones).
void RegisterScriptCommands();

// The engine test scene: a button, a toggle, texts in both languages, a 2D
// animation and a small board hit-tested through the camera.
void BuildEngineTest(platform::Engine& e);

}  // namespace reversi::app
