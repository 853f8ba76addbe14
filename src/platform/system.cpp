// Environment lookups for the platform settings.
#include "platform/system.h"

#include <cstdlib>

namespace platform {

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset, so the result never starts at "/reversi" by
  // accident. With XDG_DATA_HOME=/data the result is "/data/reversi".
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/reversi";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/reversi";
  // Relative to the working directory, and reached only when both variables are missing or empty.
  return "./reversi-data";
}

Language DetectLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first non-empty variable decides alone: LC_ALL=C with LANG=ja_JP.UTF-8 gives English,
    // because LANG is no longer consulted.
    if (!v || !*v) continue;
    std::string_view s(v);
    return s.substr(0, 2) == "ja" ? Language::Japanese : Language::English;
  }
  return Language::English;
}

std::optional<Language> ParseLanguage(std::string_view s) {
  if (s == "ja") return Language::Japanese;
  if (s == "en") return Language::English;
  return std::nullopt;
}

std::string DefaultAssetsDir() {
  if (const char* a = std::getenv("REVERSI_ASSETS_DIR"); a && *a) return a;
  return REVERSI_DEFAULT_ASSETS_DIR;
}

PlatformSettings DefaultSettings() {
  PlatformSettings s;
  s.dataDir = DefaultDataDir();
  s.language = DetectLanguage();
  s.assetsDir = DefaultAssetsDir();
  return s;
}

}  // namespace platform
