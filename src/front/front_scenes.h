// The scenes of the front screens, registered under their exact names: the
// splash screen (the program's first scene, "Splash"), "Terms", "Title" and
// the dialogs over the title ("Setting", "Option_Title", "Record",
// "ConnectionError", "SigninError").
#pragma once

#include "platform/engine.h"

namespace reversi::front {

void RegisterFrontScenes(platform::Engine& e);

void BuildSplash(platform::Engine& e);
void BuildTerms(platform::Engine& e);
void BuildTitle(platform::Engine& e);
void BuildSetting(platform::Engine& e);
void BuildOptionTitle(platform::Engine& e);
void BuildRecord(platform::Engine& e);
void BuildConnectionError(platform::Engine& e);
void BuildSigninError(platform::Engine& e);

// The components that live across screens (holders::SaveHolder, NetworkManager,
// AdManager), created where a screen is started without the splash screen.
void EnsurePersistentServices(platform::Engine& e);

}  // namespace reversi::front
