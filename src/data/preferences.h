#pragma once
// "storage/preferences.json": the options of this desktop build that the
// phone's option file has no place for (option.dat keeps its layout):
//
//   {"version": 1, "pace": "normal", "coordinates": true}
//
// A missing file gives the defaults; a damaged one gives them too, with a
// log line, and is replaced at the next save. Unknown keys are ignored.
#include <string>
#include <string_view>

#include "data/log.h"

namespace reversi::data {

struct Preferences {
  bool quickPace = false;   // animations, panels and cut-ins at half their time
  bool coordinates = true;  // a-h and 1-8 around the board
  friend bool operator==(const Preferences&, const Preferences&) = default;
};

std::string FormatPreferences(const Preferences& preferences);
// Values of the text over the defaults; *error says what was wrong (the
// defaults are kept for what could not be read).
Preferences ParsePreferences(std::string_view text, std::string* error);

class PreferencesFile {
 public:
  static constexpr const char* FILE_NAME = "/preferences.json";
  explicit PreferencesFile(const std::string& storagePath, DataLog& log = DefaultLog());
  const std::string& path() const { return path_; }
  Preferences Load() const;
  bool Save(const Preferences& preferences) const;

 private:
  std::string path_;
  DataLog* log_;
};

}  // namespace reversi::data
