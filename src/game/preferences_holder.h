#pragma once
// The desktop build's own options (storage/preferences.json), read from the
// storage folder on first use and saved whenever one changes.
#include "data/preferences.h"

namespace reversi::game {

const data::Preferences& Preferences();
void SetPreferences(const data::Preferences& preferences);

}  // namespace reversi::game
