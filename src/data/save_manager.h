#pragma once
// SaveManager: the only code that knows the storage folder and the
// three file names. It writes a data record to its file and reads it back,
// with this failure handling: a missing file gives the defaults,
// an undecodable file or one of the wrong class is logged and gives the
// defaults (the file stays until the next save), a failed save is logged and
// changes nothing in memory.
//
// Truncating a file in place would lose the player's data when the program
// dies or the disk fills during the write, so Save writes a temporary file in the same folder, flushes it and renames it
// over the old one, so a file on disk is always the old or the new whole file.
//
// Values read are brought into their ranges before use (counts 0-9999, points
// 0-999999999999), with a log line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/log.h"
#include "data/save_records.h"

namespace reversi::data {

class SaveManager {
 public:
  static constexpr const char* STORAGE_FOLDER = "/storage";
  static constexpr const char* OPTION_FILE = "/option.dat";
  static constexpr const char* RECORD_FILE = "/reversi.dat";
  static constexpr const char* POINT_FILE = "/point.dat";

  // True when the device's system language is Japanese; asked when an
  // options record of another version is migrated.
  using LanguageSource = std::function<bool()>;

  // How one load went, for reports (the command line's `save show`).
  struct LoadReport {
    enum class Status { MISSING, LOADED, FAILED };
    Status status = Status::MISSING;
    std::string path;
    std::string error;               // FAILED: what was wrong
    std::vector<std::string> notes;  // LOADED: oddities accepted, values brought into range
  };

  // `storagePath` is `persistentDataPath` + "/storage", computed here once.
  SaveManager(std::string persistentDataPath, LanguageSource isSystemLanguageJapanese,
              Log& log = DefaultLog());

  const std::string& StoragePath() const { return storagePath_; }
  // storagePath + filename; file names begin with a slash.
  std::string PathOf(std::string_view filename) const;

  // The common writer: creates the folder when missing and replaces the file
  // whole. False (and a log line) when it could not.
  bool Save(std::string_view filename, const SaveRoot& data);
  // The common reader: the root of the file, or nothing (and a log line).
  std::optional<SaveRoot> Load(const std::string& path, LoadReport* report = nullptr);

  bool SaveOptionData(const OptionRecord& option);
  bool SaveRecordData(const RecordsRecord& records);
  bool SavePointData(std::int64_t point);

  // Never fail: a stored record (migrated to version "2.0.0" with the device
  // language when its version differs), else the defaults.
  OptionRecord LoadOptionData(LoadReport* report = nullptr);
  // A stored records record with counts in 0-9999, else 12 zero records.
  RecordsRecord LoadRecordData(LoadReport* report = nullptr);
  // A stored total in 0-999999999999, else 0.
  std::int64_t LoadPointData(LoadReport* report = nullptr);

 private:
  // Load for a file that should hold a root of alternative `Index`.
  template <std::size_t Index>
  std::optional<std::variant_alternative_t<Index, SaveRoot>> LoadKind(const char* filename,
                                                                      const char* caller,
                                                                      LoadReport* report);
  void Adjusted(const char* caller, LoadReport* report, const std::string& note);

  std::string storagePath_;
  LanguageSource isSystemLanguageJapanese_;
  Log* log_;
};

}  // namespace reversi::data
