// The two network error dialogs over the title, built from their layouts
// (a heading, a short explanation and an OK button); here only their
// managers are wired.
#include "front/error_managers.h"
#include "front/front_scenes.h"
#include "front/layout_kinds.h"

namespace reversi::front {

namespace {

template <class Manager, class Controller>
void BuildError(platform::Engine& e, const char* file) {
  layout::Built built = layout::Build(e, file, FrontLayoutOptions());
  platform::GameObject* root = built.Root();
  if (!root) return;
  auto* manager = root->AddComponent<Manager>();
  manager->button = {built.Get<Controller>("OkButton")};
  manager->jpObjects = std::move(built.jpObjects);
  manager->enObjects = std::move(built.enObjects);
}

}  // namespace

void BuildConnectionError(platform::Engine& e) {
  BuildError<ConnectionErrorManager, SS6ControllerConnectionError>(e, "connection_error.json");
}

void BuildSigninError(platform::Engine& e) {
  BuildError<SigninErrorManager, SS6ControllerSigninError>(e, "signin_error.json");
}

}  // namespace reversi::front
