/*
 * Turns the preferences into a small JSON text and back, and keeps that text in one file under the
 * storage path. Loading never fails outright: what cannot be read keeps its default and the
 * problem is logged. Saving reports failure through its result as well as the log.
 */
#include "data/preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>

#include "data/file_io.h"

namespace reversi::data {

namespace {

constexpr int VERSION = 1;
constexpr std::size_t PREFERENCES_LIMIT = 4096;

}  // namespace

std::string FormatPreferences(const Preferences& p) {
  const nlohmann::ordered_json json = {{"version", VERSION},
                                       {"pace", p.quickPace ? "quick" : "normal"},
                                       {"coordinates", p.coordinates}};
  return json.dump(2) + "\n";
}

Preferences ParsePreferences(std::string_view text, std::string* error) {
  Preferences p;
  // With exceptions off, malformed text yields a discarded value, which the object test below
  // rejects.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return *error = "not a JSON object", p;
  // Checked before the other keys, so nothing is taken from a layout with another version.
  if (const auto version = json.find("version"); version == json.end() || *version != VERSION) {
    return *error = "unknown version", p;
  }
  if (const auto pace = json.find("pace"); pace != json.end()) {
    // A bad value keeps the default and parsing goes on, so coordinates can still be read.
    if (*pace == "quick" || *pace == "normal") {
      p.quickPace = *pace == "quick";
    } else {
      *error = "pace is not \"normal\" or \"quick\"";
    }
  }
  if (const auto coordinates = json.find("coordinates"); coordinates != json.end()) {
    if (coordinates->is_boolean()) {
      p.coordinates = coordinates->get<bool>();
    } else {
      *error = "coordinates is not true or false";
    }
  }
  return p;
}

PreferencesFile::PreferencesFile(const std::string& storagePath, DataLog& log)
    : path_(storagePath + FILE_NAME), log_(&log) {}

Preferences PreferencesFile::Load() const {
  const FileBytes file = ReadFileBounded(path_, PREFERENCES_LIMIT);
  // A missing file is normal, so it returns the defaults without a warning.
  if (file.failure == FileBytes::Failure::MISSING) return {};
  std::string error = file.error;
  Preferences p;
  if (file) p = ParsePreferences(std::string(file.bytes->begin(), file.bytes->end()), &error);
  if (!error.empty())
    log_->Warning("PreferencesFile: " + path_ + ": " + error + "; the defaults are used");
  return p;
}

bool PreferencesFile::Save(const Preferences& preferences) const {
  const std::string error = WriteTextAtomically(path_, FormatPreferences(preferences));
  if (error.empty()) return true;
  log_->Warning("PreferencesFile: cannot save " + path_ + ": " + error);
  return false;
}

}  // namespace reversi::data
