/*
 * Keeps one loaded copy of the preferences together with the storage path it was read from.
 * Reading and setting both go through Current, which loads again when that path differs.
 */
#include "game/preferences_holder.h"

#include <optional>
#include <string>

#include "game/holders.h"

namespace reversi::game {

namespace {

struct Held {
  std::string storage;  // another data folder (a test, a new run) reads its own file
  data::Preferences preferences;
};

Held& Current() {
  static std::optional<Held> held;
  const std::string& storage = holders::SaveHolder::Require().StoragePath();
  if (!held || held->storage != storage)
    held = Held{storage, data::PreferencesFile(storage).Load()};
  return *held;
}

}  // namespace

const data::Preferences& Preferences() { return Current().preferences; }

// An equal value returns early, so the file is not rewritten.
void SetPreferences(const data::Preferences& preferences) {
  Held& held = Current();
  if (held.preferences == preferences) return;
  held.preferences = preferences;
  data::PreferencesFile(held.storage).Save(preferences);
}

}  // namespace reversi::game
