/*
 * Loads and saves three kinds of data record, remembering by path what the last load found so that
 * a later save can act on it. Each typed load goes through LoadKind, which reads with Load and
 * checks the kind of record; the typed method then supplies defaults, migrates or clamps. Save
 * checks for a refusal, makes sure the folder exists, encodes the record, moves a damaged file
 * aside and only then writes. One mutex guards the table of findings.
 */
#include "data/save_manager.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "data/file_io.h"
#include "data/nrbf.h"

namespace reversi::data {
namespace {

// The index is the position in SaveRoot: 0 options, 1 records, 2 points. Reordering the variant
// would break these names and the LoadKind calls.
const char* KindName(std::size_t index) {
  return index == 0 ? "an options record" : index == 1 ? "a records record" : "a points total";
}

// Brings a value into [low, high]; true when it had to.
template <typename T>
bool Clamp(T& value, T low, T high) {
  if (value < low) {
    value = low;
    return true;
  }
  if (value > high) {
    value = high;
    return true;
  }
  return false;
}

}  // namespace

SaveManager::SaveManager(std::string persistentDataPath, LanguageSource isSystemLanguageJapanese,
                         DataLog& log)
    : storagePath_(std::move(persistentDataPath) + STORAGE_FOLDER),
      isSystemLanguageJapanese_(std::move(isSystemLanguageJapanese)),
      log_(&log) {}

std::string SaveManager::PathOf(std::string_view filename) const {
  return storagePath_ + std::string(filename);
}

bool SaveManager::Save(std::string_view filename, const SaveRoot& data) {
  const std::string path = PathOf(filename);
  // Checked before any disk work, so a refused save touches neither the folder nor the file.
  if (const std::string refusal = SaveRefusal(filename); !refusal.empty()) {
    log_->Error("SaveManager.Save: " + path + " not saved: " + refusal);
    return false;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(storagePath_, ec)) {
    std::filesystem::create_directories(storagePath_, ec);
    // A second error code for this check keeps the reason from create_directories in ec for the
    // log line.
    std::error_code check;
    if (ec || !std::filesystem::is_directory(storagePath_, check)) {
      log_->Error("SaveManager.Save: cannot create the folder " + storagePath_ + ": " +
                  (ec ? ec.message() : "not a folder"));
      return false;
    }
  }
  // Encoding comes before KeepDamaged, so a record that cannot be encoded leaves a damaged file
  // under its own name.
  const nrbf::Encoded encoded = nrbf::Encode(data);
  if (!encoded) {
    log_->Error("SaveManager.Save: cannot encode " + path + ": " + encoded.error);
    return false;
  }
  if (!KeepDamaged(path)) return false;
  const std::string error = WriteFileAtomically(path, encoded.bytes);
  if (!error.empty()) {
    log_->Error("SaveManager.Save: " + path + " not saved: " + error);
    return false;
  }
  return true;
}

std::string SaveManager::SaveRefusal(std::string_view filename) const {
  if (!savingDisabled_.empty()) return savingDisabled_;
  const std::lock_guard lock(foundMutex_);
  const auto it = found_.find(PathOf(filename));
  // A DAMAGED entry is no reason to refuse: KeepDamaged handles it later in the same save.
  if (it == found_.end() || it->second.found != Found::UNREADABLE) return {};
  return "the file is there but could not be read (" + it->second.error + "); it is left as it is";
}

bool SaveManager::KeepDamaged(const std::string& path) {
  const std::lock_guard lock(foundMutex_);
  const auto it = found_.find(path);
  if (it == found_.end() || it->second.found != Found::DAMAGED) return true;
  const std::string kept = path + DAMAGED_SUFFIX;
  // ENOENT means the file has gone since the load, so there is nothing to keep and the save goes
  // on. After any other error the save stops and the entry stays, so the next save tries the move
  // again.
  if (::rename(path.c_str(), kept.c_str()) != 0 && errno != ENOENT) {
    log_->Error("SaveManager.Save: " + path + " not saved: cannot keep the damaged file as " +
                kept + ": " + std::strerror(errno));
    return false;
  }
  log_->Warning("SaveManager.Save: the damaged " + path + " is kept as " + kept);
  // Without this the next save would move the good new file over the kept damaged one.
  found_.erase(it);
  return true;
}

std::nullopt_t SaveManager::Damaged(const std::string& path, const std::string& error,
                                    LoadReport* report) {
  {
    const std::lock_guard lock(foundMutex_);
    found_[path] = {Found::DAMAGED, error};
  }
  if (report) {
    report->status = LoadReport::Status::FAILED;
    report->error = error;
  }
  return std::nullopt;
}

std::optional<SaveRoot> SaveManager::Load(const std::string& path, LoadReport* report) {
  {
    // Forgets the earlier finding, so a file repaired since then is neither refused nor moved
    // aside. The lock ends with this block because Damaged takes the same non-recursive mutex
    // further down.
    const std::lock_guard lock(foundMutex_);
    found_.erase(path);
  }
  const FileBytes file = ReadFileBounded(path, nrbf::MAX_FILE_BYTES);
  if (file.failure == FileBytes::Failure::MISSING) {
    if (report) report->status = LoadReport::Status::MISSING;
    return std::nullopt;  // a missing file is no failure: no log line
  }
  if (file.failure == FileBytes::Failure::UNREADABLE) {
    {
      const std::lock_guard lock(foundMutex_);
      found_[path] = {Found::UNREADABLE, file.error};
    }
    log_->Warning("SaveManager.Load: " + path + ": " + file.error + "; it will not be overwritten");
    if (report) {
      report->status = LoadReport::Status::UNREADABLE;
      report->error = file.error;
    }
    return std::nullopt;
  }
  const auto damaged = [&](const std::string& error) {
    log_->Warning("SaveManager.Load: " + path + ": " + error);
    return Damaged(path, error, report);
  };
  // A read failure that is neither missing nor unreadable counts as damaged content, so the next
  // save will move the file aside.
  if (!file) return damaged(file.error);
  nrbf::Decoded decoded = nrbf::Decode(*file.bytes);
  if (!decoded) return damaged(decoded.error);
  for (const std::string& note : decoded.notes) {
    log_->Info("SaveManager.Load: " + path + ": " + note);
  }
  if (report) {
    report->status = LoadReport::Status::LOADED;
    // Notes are appended. LoadKind resets the report first; a direct caller that reuses a report
    // must do so itself.
    report->notes.insert(report->notes.end(), decoded.notes.begin(), decoded.notes.end());
  }
  return std::move(decoded.root);
}

template <std::size_t Index>
std::optional<std::variant_alternative_t<Index, SaveRoot>> SaveManager::LoadKind(
    const char* filename, const char* caller, LoadReport* report) {
  LoadReport local;
  // The status is needed below to tell a missing file from a failed one, so a local report is used
  // when the caller passes none.
  LoadReport& r = report ? *report : local;
  r = LoadReport{};
  r.path = PathOf(filename);
  std::optional<SaveRoot> root = Load(r.path, &r);
  if (!root) {
    // a missing file: the defaults, no log line
    if (r.status != LoadReport::Status::MISSING) {
      log_->Warning(std::string(caller) + ": using the defaults");
    }
    return std::nullopt;
  }
  if (root->index() != Index) {
    // Load has already reported success with its notes. They are dropped, and Damaged changes the
    // status to FAILED and marks the path, so the next save moves this file aside instead of
    // replacing it.
    r.notes.clear();
    Damaged(r.path,
            std::string("the file holds ") + KindName(root->index()) + ", not " + KindName(Index),
            &r);
    log_->Warning(std::string(caller) + ": " + r.path + ": " + r.error + "; using the defaults");
    return std::nullopt;
  }
  return std::get<Index>(std::move(*root));
}

void SaveManager::Adjusted(const char* caller, LoadReport* report, const std::string& note) {
  log_->Warning(std::string(caller) + ": " + note);
  if (report) report->notes.push_back(note);
}

bool SaveManager::SaveOptionData(const OptionRecord& option) { return Save(OPTION_FILE, option); }

bool SaveManager::SaveRecordData(const RecordsRecord& records) {
  return Save(RECORD_FILE, records);
}

bool SaveManager::SavePointData(std::int64_t point) { return Save(POINT_FILE, point); }

OptionRecord SaveManager::LoadOptionData(LoadReport* report) {
  static constexpr const char* CALLER = "SaveManager.LoadOptionData";
  std::optional<OptionRecord> loaded = LoadKind<0>(OPTION_FILE, CALLER, report);
  if (!loaded) return OptionRecord{};
  OptionRecord option = std::move(*loaded);
  // Any difference triggers the migration, whether the stored version is older or newer. The
  // version and language are replaced and the other options kept, in the returned record only: the
  // file stays as it is until the next save.
  if (option.isVersionNull || option.version != OPTION_VERSION) {
    // Calling an empty std::function throws, so it is tested first; without a source the language
    // is English.
    const bool japanese = isSystemLanguageJapanese_ && isSystemLanguageJapanese_();
    const std::string note =
        "version " + (option.isVersionNull ? std::string("null") : "\"" + option.version + "\"") +
        " migrated to \"" + OPTION_VERSION +
        "\"; language from the device: " + (japanese ? "Japanese" : "English");
    option.version = OPTION_VERSION;
    option.isVersionNull = false;
    option.isLanguageJapanese = japanese;
    log_->Info(std::string(CALLER) + ": " + note);
    if (report) report->notes.push_back(note);
  }
  if (option.angleNo < 0 || option.angleNo > 2) {
    // Kept as stored: any value other than 0 and 1 is the 0-degree view.
    Adjusted(CALLER, report,
             "angleNo " + std::to_string(option.angleNo) +
                 " is outside 0-2; kept, and shown as the 0-degree view");
  }
  return option;
}

RecordsRecord SaveManager::LoadRecordData(LoadReport* report) {
  static constexpr const char* CALLER = "SaveManager.LoadRecordData";
  std::optional<RecordsRecord> loaded = LoadKind<1>(RECORD_FILE, CALLER, report);
  if (!loaded) return RecordsRecord{};
  for (std::size_t i = 0; i < loaded->records.size(); ++i) {
    LevelRecord& r = loaded->records[i];
    // The pointers lead into the loaded record, so clamping through them changes what is returned.
    // A stored 12000 becomes 9999 and -3 becomes 0, each with its own note.
    const std::pair<const char*, std::int32_t*> counts[] = {
        {"win", &r.win}, {"lose", &r.lose}, {"draw", &r.draw}};
    for (const auto& [name, value] : counts) {
      const std::int32_t stored = *value;
      if (Clamp(*value, 0, MAX_RECORD_COUNT)) {
        Adjusted(CALLER, report,
                 "records[" + std::to_string(i) + "]." + name + " " + std::to_string(stored) +
                     " is outside 0-9999; using " + std::to_string(*value));
      }
    }
  }
  return *loaded;
}

std::int64_t SaveManager::LoadPointData(LoadReport* report) {
  static constexpr const char* CALLER = "SaveManager.LoadPointData";
  std::optional<std::int64_t> loaded = LoadKind<2>(POINT_FILE, CALLER, report);
  if (!loaded) return 0;
  std::int64_t point = *loaded;
  // Clamping a copy leaves the stored total for the message: -5 is reported and 0 returned.
  if (Clamp(point, std::int64_t{0}, MAX_POINT)) {
    Adjusted(CALLER, report,
             "point " + std::to_string(*loaded) + " is outside 0-999999999999; using " +
                 std::to_string(point));
  }
  return point;
}

}  // namespace reversi::data
