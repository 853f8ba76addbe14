// Platform facts read from the environment: the persistent data directory
// ($XDG_DATA_HOME/reversi, else ~/.local/share/reversi), the device language
// (from LC_ALL, LC_MESSAGES, LANG: "ja..." is Japanese) and the assets folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace platform {

std::string DefaultDataDir();
Language DetectLanguage();
std::optional<Language> ParseLanguage(std::string_view s);  // "ja" / "en"
std::string DefaultAssetsDir();  // $REVERSI_ASSETS_DIR, else the source tree's assets/
// Settings filled from the environment.
PlatformSettings DefaultSettings();

}  // namespace platform
