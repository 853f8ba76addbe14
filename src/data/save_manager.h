#pragma once
// SaveManager: the only code that knows the storage folder and the
// three file names. It writes a data record to its file and reads it back,
// with this failure handling: a missing file gives the defaults;
// an undecodable file or one of the wrong class is logged and gives the
// defaults, and the next save first moves it to FILE.damaged (the latest
// one only), so nothing is destroyed without a trace; a file that exists but
// cannot be read (permissions, I/O errors, a folder or a FIFO in its place)
// gives the defaults in memory and is never overwritten: its saves fail with
// a log line; a failed save is logged and changes nothing in memory.
//
// Truncating a file in place would lose the player's data when the program
// dies or the disk fills during the write, so Save writes a temporary file in the same folder,
// flushes it and renames it over the old one, so a file on disk is always the old or the new whole
// file.
//
// Values read are brought into their ranges before use (counts 0-9999, points
// 0-999999999999), with a log line.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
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
  static constexpr const char* DAMAGED_SUFFIX = ".damaged";

  // True when the device's system language is Japanese; asked when an
  // options record of another version is migrated.
  using LanguageSource = std::function<bool()>;

  // How one load went, for reports (the command line's `save show`).
  struct LoadReport {
    // FAILED: damaged content; UNREADABLE: the file is there but could not be read.
    enum class Status { MISSING, LOADED, FAILED, UNREADABLE };
    Status status = Status::MISSING;
    std::string path;
    std::string error;               // FAILED, UNREADABLE: what was wrong
    std::vector<std::string> notes;  // LOADED: oddities accepted, values brought into range
  };

  // `storagePath` is `persistentDataPath` + "/storage", computed here once.
  SaveManager(std::string persistentDataPath, LanguageSource isSystemLanguageJapanese,
              DataLog& log = DefaultLog());

  const std::string& StoragePath() const { return storagePath_; }
  // storagePath + filename; file names begin with a slash.
  std::string PathOf(std::string_view filename) const;

  // The common writer: creates the folder when missing and replaces the file
  // whole. False (and a log line) when it could not.
  bool Save(std::string_view filename, const SaveRoot& data);
  // The common reader: the root of the file, or nothing (and a log line).
  std::optional<SaveRoot> Load(const std::string& path, LoadReport* report = nullptr);

  // From now on every save fails with this reason in its log line (another
  // program holds the data folder).
  void DisableSaving(std::string reason) { savingDisabled_ = std::move(reason); }
  bool IsSavingDisabled() const { return !savingDisabled_.empty(); }
  // Why a save of `filename` would be refused now (saving disabled, or the
  // file was found unreadable); empty when it would be tried.
  std::string SaveRefusal(std::string_view filename) const;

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
  // Records a damaged file (and says so in the report).
  std::nullopt_t Damaged(const std::string& path, const std::string& error, LoadReport* report);
  // Before the first save over a damaged file: keep it as FILE.damaged.
  bool KeepDamaged(const std::string& path);

  // What the last load found of each file (by path): kept damaged files and
  // refused unreadable ones.
  enum class Found { DAMAGED, UNREADABLE };
  struct FoundFile {
    Found found;
    std::string error;
  };
  std::map<std::string, FoundFile> found_;
  // The game saves records on its worker while the frame loop may load.
  mutable std::mutex foundMutex_;
  std::string savingDisabled_;

  std::string storagePath_;
  LanguageSource isSystemLanguageJapanese_;
  DataLog* log_;
};

}  // namespace reversi::data
