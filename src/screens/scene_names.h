// The one table of the scene names, exactly as they are registered and
// loaded: full screens that replace each other and dialogs added over them
// (the screen stack). The buttons' scene constants refer to it.
#pragma once

namespace reversi::screens::scene {

inline constexpr const char* SPLASH = "Splash";  // the program's first scene

inline constexpr const char* TERMS = "Terms";
inline constexpr const char* TITLE = "Title";
inline constexpr const char* GAME = "Game";
inline constexpr const char* SETTING = "Setting";
inline constexpr const char* OPTION_TITLE = "Option_Title";
inline constexpr const char* OPTION_GAME = "Option_Game";
inline constexpr const char* RECORD = "Record";
inline constexpr const char* RESULT = "Result";
inline constexpr const char* STOP = "Stop";
inline constexpr const char* CONNECTION_ERROR = "ConnectionError";
inline constexpr const char* SIGNIN_ERROR = "SigninError";
inline constexpr const char* GAMES = "Games";    // the record dialog's page of kept games
inline constexpr const char* REVIEW = "Review";  // a kept game's review, a full screen
// The engine's test scene and the developer screens.
inline constexpr const char* ENGINE_TEST = "EngineTest";
inline constexpr const char* WATCH = "Watch";
inline constexpr const char* ABORT_TEST = "AbortTest";
// The top-level object a transition moves the pressed button under.
inline constexpr const char* TEMPORARY = "tmp";

}  // namespace reversi::screens::scene
