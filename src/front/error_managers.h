// The two network error dialogs over the title: "ConnectionError" (no
// network) and "SigninError" (the games services refused the sign-in). Each
// registers its manager as the one instance, shows its language on its first
// frame only and sets up its button; the connection-error dialog logs each
// missing entry of its arrays and goes on.
#pragma once

#include <vector>

#include "front/dialog_controller.h"
#include "front/front_layout.h"
#include "services/singleton.h"

namespace reversi::front {

class ConnectionErrorManager : public services::SingletonComponent<ConnectionErrorManager> {
 public:
  enum class State { NONE = 0, INIT = 1, ACTIVE = 2 };

  std::vector<SS6ControllerConnectionError*> button;
  Objects jpObjects;
  Objects enObjects;
  State state = State::NONE;

  void Awake() override { state = State::INIT; }
  void Update() override;
};

class SigninErrorManager : public services::SingletonComponent<SigninErrorManager> {
 public:
  enum class State { NONE = 0, INIT = 1, ACTIVE = 2 };

  std::vector<SS6ControllerSigninError*> button;
  Objects jpObjects;
  Objects enObjects;
  State state = State::NONE;

  void Awake() override { state = State::INIT; }
  void Update() override;
};

}  // namespace reversi::front
