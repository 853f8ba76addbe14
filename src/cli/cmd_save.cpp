// reversi-cli save: shows the three save files as the game loads them, clears
// the records as the record dialog does, and changes option members, the
// points total and per-level records, for support and tests.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "data/folder_lock.h"
#include "data/log.h"
#include "data/option_data.h"
#include "data/point_data.h"
#include "data/record_data.h"
#include "data/save_manager.h"

namespace reversi::cli {
namespace {

using data::SaveManager;
using Report = SaveManager::LoadReport;

// Each subcommand gets its own instance. Of these fields, json is bound by show alone and
// assignments by set alone.
struct SaveOptions {
  std::string dataDir;
  std::string deviceLanguage;  // "ja", "en" or empty: from the locale
  bool json = false;
  std::vector<std::string> assignments;
};

// The game's persistent data folder: $XDG_DATA_HOME/reversi, else
// ~/.local/share/reversi.
std::string GameDataDir() {
  // A relative or empty XDG_DATA_HOME is passed over and HOME is tried, as the base directory
  // convention asks for absolute paths. With XDG_DATA_HOME=/data the result is /data/reversi.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/reversi";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/reversi";
  // Fail has to end the command, since no return follows it; ParseBool relies on the same.
  Fail("no data folder: HOME is not set; give --data-dir");
}

// The device language as the game takes it from the locale.
bool LocaleIsJapanese() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable that is set and not empty decides, even when it names another language:
    // LC_ALL=en_US.UTF-8 with LANG=ja_JP.UTF-8 gives false. The rfind with start 0 is a prefix
    // test, so ja_JP.UTF-8 and plain ja both match.
    if (value && *value) return std::string(value).rfind("ja", 0) == 0;
  }
  return false;
}

// Ties a SaveManager to the log it writes to, so that a command can tell the user afterwards why a
// load or save went wrong.
struct Context {
  explicit Context(const SaveOptions& options)
      : manager(
            options.dataDir.empty() ? GameDataDir() : options.dataDir,
            [language = options.deviceLanguage] {
              // The language is captured by copy, so the callback does not depend on the options
              // living on. The locale is looked up when the manager asks, and not at all when
              // --device-language was given.
              return language.empty() ? LocaleIsJapanese() : language == "ja";
            },
            log) {}
  // Must stay declared before manager: members are built in this order and destroyed in reverse,
  // and the manager is handed this log in its constructor.
  data::MemoryLog log;
  SaveManager manager;
};

// A command that writes holds the folder's lock from its first read to its
// last write; a running game holds it for its whole run.
data::FolderLock LockForWriting(const Context& c) {
  // The caller has to keep the returned lock in a named variable for the whole command. As a
  // discarded temporary it would be destroyed before the first read.
  data::FolderLock lock(c.manager.StoragePath(), std::chrono::seconds(10));
  if (!lock.Held()) Fail("nothing saved: " + lock.Error(), 1);
  return lock;
}

// Ends the command before anything is saved when one of the files to write
// exists but could not be read: it is never overwritten.
void CheckWritable(Context& c, const std::vector<const char*>& files) {
  // Every file is asked about before the caller writes the first one, so a refusal for the last
  // file also stops the others from being changed. The message drops the first character of the
  // file constant with file + 1.
  for (const char* file : files) {
    const std::string refusal = c.manager.SaveRefusal(file);
    if (!refusal.empty()) Fail("nothing saved: " + std::string(file + 1) + ": " + refusal, 1);
  }
}

const char* StatusName(Report::Status status) {
  switch (status) {
    case Report::Status::MISSING:
      return "missing";
    case Report::Status::LOADED:
      return "loaded";
    case Report::Status::UNREADABLE:
      return "unreadable";
    // FAILED lands here too, so a new status would also be shown as failed until it gets its own
    // case.
    default:
      return "failed";
  }
}

// The keys are spelled exactly as the set subcommand accepts them, so a name seen here can be used
// in an assignment. Fields are added one by one to fix their order in the output.
nlohmann::ordered_json OptionJson(const data::OptionRecord& o) {
  nlohmann::ordered_json j;
  j["version"] = o.version;
  j["isBGMOff"] = o.isBGMOff;
  j["isSEOff"] = o.isSEOff;
  j["isEffectOff"] = o.isEffectOff;
  j["isHintOff"] = o.isHintOff;
  j["angleNo"] = o.angleNo;
  j["isDecideTerms"] = o.isDecideTerms;
  j["isLanguageJapanese"] = o.isLanguageJapanese;
  return j;
}

// Takes no lock and calls no save, so it does not wait for a running game. The three loads fill
// both the values and the reports, and the two output forms below draw on the same results.
void RunShow(const SaveOptions& options) {
  Context c(options);
  Report optionReport, recordReport, pointReport;
  const data::OptionRecord option = c.manager.LoadOptionData(&optionReport);
  const data::RecordsRecord records = c.manager.LoadRecordData(&recordReport);
  const std::int64_t point = c.manager.LoadPointData(&pointReport);
  const std::pair<const char*, const Report*> reports[] = {
      {"option.dat", &optionReport}, {"reversi.dat", &recordReport}, {"point.dat", &pointReport}};

  if (options.json) {
    nlohmann::ordered_json out;
    out["option"] = OptionJson(option);
    out["records"] = nlohmann::ordered_json::array();
    for (const data::LevelRecord& r : records.records) {
      out["records"].push_back({{"win", r.win}, {"lose", r.lose}, {"draw", r.draw}});
    }
    out["point"] = point;
    out["errors"] = nlohmann::ordered_json::array();
    out["notes"] = nlohmann::ordered_json::array();
    out["files"] = nlohmann::ordered_json::object();
    for (const auto& [name, report] : reports) {
      // A missing file is not an error: its values are defaults and it appears under files as
      // missing. FAILED and UNREADABLE carry a reason, which goes into the errors list with the
      // file's name in front.
      if (report->status == Report::Status::FAILED ||
          report->status == Report::Status::UNREADABLE) {
        out["errors"].push_back(std::string(name) + ": " + report->error);
      }
      // Notes are gathered whatever the status is, since a file that loaded may have them as well.
      for (const std::string& note : report->notes) {
        out["notes"].push_back(std::string(name) + ": " + note);
      }
      out["files"][name] = StatusName(report->status);
    }
    out["storage"] = c.manager.StoragePath();
    std::cout << out.dump() << "\n";
    return;
  }

  // Prints one file's heading with its status, and the notes indented below it. Each status other
  // than LOADED says that the values that follow are defaults.
  const auto header = [](const char* name, const Report& r) {
    std::cout << name << ": " << StatusName(r.status);
    if (r.status == Report::Status::MISSING) std::cout << " (defaults)";
    if (r.status == Report::Status::FAILED) std::cout << " (defaults): " << r.error;
    if (r.status == Report::Status::UNREADABLE) {
      std::cout << " (defaults; it will not be overwritten): " << r.error;
    }
    std::cout << "\n";
    for (const std::string& note : r.notes) std::cout << "  note: " << note << "\n";
  };
  std::cout << "storage: " << c.manager.StoragePath() << "\n";
  header("option.dat", optionReport);
  const auto yes = [](bool b) { return b ? "true" : "false"; };
  // The values are held as std::string because std::to_string makes a temporary; a plain pointer
  // to its text would dangle by the time of the loop.
  const std::pair<const char*, std::string> fields[] = {
      {"version", option.version},
      {"isBGMOff", yes(option.isBGMOff)},
      {"isSEOff", yes(option.isSEOff)},
      {"isEffectOff", yes(option.isEffectOff)},
      {"isHintOff", yes(option.isHintOff)},
      {"angleNo", std::to_string(option.angleNo)},
      {"isDecideTerms", yes(option.isDecideTerms)},
      {"isLanguageJapanese", yes(option.isLanguageJapanese)},
  };
  for (const auto& [key, value] : fields) {
    // Values start 20 characters after the key does. The longest key, isLanguageJapanese, has 18
    // characters and gets 2 spaces. A key of more than 20 would make the unsigned subtraction wrap
    // and the string constructor throw.
    std::cout << "  " << key << std::string(20 - std::string(key).size(), ' ') << value << "\n";
  }
  header("reversi.dat", recordReport);
  for (std::size_t i = 0; i < records.records.size(); ++i) {
    const data::LevelRecord& r = records.records[i];
    // Levels are numbered from 1 while the array starts at 0; the extra space lines up levels 1 to
    // 9 with the two-digit ones.
    std::cout << "  level " << (i + 1 < 10 ? " " : "") << i + 1 << ": win " << r.win << ", lose "
              << r.lose << ", draw " << r.draw << "\n";
  }
  header("point.dat", pointReport);
  std::cout << "  point " << point << "\n";
}

// Passes on what the loads found wrong (the values saved were the defaults
// then), and ends the command when the save failed, with the log's reason.
void CheckSaved(bool saved, Context& c, const char* file) {
  // The save is a call in the caller's argument list, so it has already run and left its lines in
  // the log. Warnings are passed on whether it succeeded or not.
  for (const auto& line : c.log.Lines()) {
    if (line.level == data::Severity::WARNING) std::cerr << "reversi-cli: " << line.text << "\n";
  }
  if (saved) {
    // Clearing keeps the warnings from being repeated for the next file. In RunSet all the loads
    // come before the first save, so the first call here reports the warnings of every file
    // loaded.
    c.log.Clear();
    std::cout << "saved " << c.manager.PathOf(file) << "\n";
    return;
  }
  std::string reason;
  for (const auto& line : c.log.Lines()) {
    // Later lines overwrite earlier ones, so the last error logged is the reason given.
    if (line.level == data::Severity::ERROR) reason = line.text;
  }
  Fail(std::string(file + 1) + " not saved: " + reason, 1);
}

void RunResetRecords(const SaveOptions& options) {
  Context c(options);
  // Taken before the records are built, so that no other writer can change the file between this
  // command's read and its save.
  const data::FolderLock lock = LockForWriting(c);
  data::RecordData records(c.manager);
  // Comes before the save, so a record file that exists but cannot be read ends the command with
  // its contents kept.
  CheckWritable(c, {SaveManager::RECORD_FILE});
  records.Clear();
  CheckSaved(c.manager.SaveRecordData(records.data), c, SaveManager::RECORD_FILE);
}

// Exactly four spellings are accepted and case matters: True, yes and an empty value all end the
// command with a message naming the key.
bool ParseBool(const std::string& key, const std::string& text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  Fail(key + ": \"" + text + "\" is not true or false");
}

// Takes the whole text or nothing. For 12x, stoll reads 12 and sets used to 2, which differs from
// the length 3, so it is refused. Both limits are included, and leading blanks or a plus sign pass
// because stoll accepts them.
std::int64_t ParseInteger(const std::string& key, const std::string& text, std::int64_t low,
                          std::int64_t high) {
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used, 10);
  } catch (const std::exception&) {
    // Text without a number and values too big for long long both throw. With used at 0 the length
    // test below refuses them; empty text has length 0 too and therefore needs its own test.
    used = 0;
  }
  if (text.empty() || used != text.size() || value < low || value > high) {
    Fail(key + ": \"" + text + "\" is not a whole number from " + std::to_string(low) + " to " +
         std::to_string(high));
  }
  return value;
}

// Works in three stages: parse every assignment into pending changes, lock and load the files
// concerned, then apply and save. A typing error in the last assignment thus leaves all files as
// they were.
void RunSet(const SaveOptions& options) {
  // Every assignment is checked before anything is saved.
  using OptionChange = std::function<void(data::OptionData&)>;
  // The changes wait here because no OptionData exists yet. They are applied in the order given,
  // so the last assignment to a key wins, as it does for levels and point.
  std::vector<OptionChange> optionChanges;
  std::map<int, data::LevelRecord> levels;
  std::optional<std::int64_t> point;
  // Maps each on/off key to its setter. A new flag needs a row here, and an entry in OptionJson
  // and RunShow to be displayed.
  const std::map<std::string, void (data::OptionData::*)(bool)> flags = {
      {"isBGMOff", &data::OptionData::SetIsBGMOff},
      {"isSEOff", &data::OptionData::SetIsSEOff},
      {"isEffectOff", &data::OptionData::SetIsEffectOff},
      {"isHintOff", &data::OptionData::SetIsHintOff},
      {"isDecideTerms", &data::OptionData::SetIsDecideTerms},
      {"isLanguageJapanese", &data::OptionData::SetIsLanguageJapanese},
  };
  for (const std::string& assignment : options.assignments) {
    // Splits at the first equals sign, so a value may contain more of them: version=a=b sets the
    // version to a=b.
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) Fail("\"" + assignment + "\" is not KEY=VALUE");
    const std::string key = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    if (const auto flag = flags.find(key); flag != flags.end()) {
      const bool on = ParseBool(key, value);
      optionChanges.push_back(
          [setter = flag->second, on](data::OptionData& o) { (o.*setter)(on); });
    } else if (key == "angleNo") {
      // The range given to ParseInteger is that of 32 bits, so the cast cannot change the number.
      const auto angle = static_cast<std::int32_t>(ParseInteger(key, value, INT32_MIN, INT32_MAX));
      optionChanges.push_back([angle](data::OptionData& o) { o.SetAngleNo(angle); });
    } else if (key == "version") {
      // The text is taken as it is, without a check of its form. The null mark is cleared along
      // with it, so that the record does not hold a version and still count as having none.
      optionChanges.push_back([value](data::OptionData& o) {
        o.data.version = value;
        o.data.isVersionNull = false;
      });
    } else if (key == "point") {
      point = ParseInteger(key, value, 0, data::MAX_POINT);
    } else if (key.rfind("level.", 0) == 0) {
      // The 6 is the length of the prefix: level.3 leaves 3, while level. leaves an empty text,
      // which ParseInteger refuses.
      const int level = static_cast<int>(ParseInteger(key, key.substr(6), 1, data::MAX_LEVEL));
      std::vector<std::int32_t> counts;
      std::size_t start = 0;
      // Cuts the value at its commas. For 5,2,1 the pieces start at 0, 2 and 4 and give 5, 2 and
      // 1. A trailing comma, as in 5,2, leaves an empty last piece, which is refused as not a
      // number.
      for (;;) {
        const auto comma = value.find(',', start);
        counts.push_back(static_cast<std::int32_t>(ParseInteger(
            key, value.substr(start, comma == std::string::npos ? comma : comma - start), 0,
            data::MAX_RECORD_COUNT)));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      // Tested after the loop, so too few and too many counts meet the same message.
      if (counts.size() != 3) Fail(key + ": \"" + value + "\" is not WIN,LOSE,DRAW");
      levels[level] = {counts[0], counts[1], counts[2]};
    } else {
      Fail("unknown key \"" + key + "\" (option members, point, level.1 to level.12)");
    }
  }

  // Built after all parsing, so a wrong argument is reported without looking for the data folder
  // or waiting for its lock.
  Context c(options);
  const data::FolderLock lock = LockForWriting(c);
  // Every file to change is read (the option file migrated as the game does)
  // before anything is written.
  std::optional<data::OptionData> option;
  std::optional<data::RecordData> records;
  std::optional<data::PointData> points;
  std::vector<const char*> files;
  // A file is loaded, checked and saved just when an assignment concerns it; setting point=100
  // leaves the option and record files alone.
  if (!optionChanges.empty()) {
    option.emplace(c.manager);
    files.push_back(SaveManager::OPTION_FILE);
  }
  if (!levels.empty()) {
    records.emplace(c.manager);
    files.push_back(SaveManager::RECORD_FILE);
  }
  if (point) {
    points.emplace(c.manager);
    files.push_back(SaveManager::POINT_FILE);
  }
  // The last point at which the command can end with nothing written, so it must stay ahead of the
  // first Save.
  CheckWritable(c, files);
  if (option) {
    for (const OptionChange& change : optionChanges) change(*option);
    // The files are saved one after another, options, records, then points. A failed save ends the
    // command here, with the files before it already written.
    CheckSaved(option->Save(), c, SaveManager::OPTION_FILE);
  }
  if (records) {
    for (const auto& [level, counts] : levels) {
      // Level 1 is stored at index 0. The index needs no test here, because the level was limited
      // to 1 up to MAX_LEVEL when it was parsed. Levels that were not named keep the counts that
      // were loaded.
      records->data.records[static_cast<std::size_t>(level - 1)] = counts;
    }
    CheckSaved(records->Save(), c, SaveManager::RECORD_FILE);
  }
  if (points) {
    // Reading *point is valid because points is filled under the same condition.
    points->point = *point;
    CheckSaved(points->Save(), c, SaveManager::POINT_FILE);
  }
}

// Binds the options to references, so the caller's object has to outlive the parsing; each
// subcommand's callback sees to that with its shared_ptr.
void AddCommonOptions(CLI::App& app, SaveOptions& options) {
  app.add_option("--data-dir", options.dataDir,
                 "the game's data folder, holding storage/ (default: $XDG_DATA_HOME/reversi or "
                 "~/.local/share/reversi)");
  app.add_option("--device-language", options.deviceLanguage,
                 "the device language for the migration of an older options file (default: "
                 "from the locale)")
      ->check(CLI::IsMember({"ja", "en"}));
}

const bool registeredSave = RegisterCommand(
    {"save", "Show, clear or change the save files (options, records, points)", [](CLI::App& app) {
       // Exactly one subcommand must be named, so save alone is a usage error and does not fall
       // back to show.
       app.require_subcommand(1);
       {
         // The blocks keep the three options variables apart, so each callback captures the
         // instance its own subcommand fills.
         auto options = std::make_shared<SaveOptions>();
         CLI::App* show = app.add_subcommand("show",
                                             "print the three files as the game loads them, and "
                                             "what was wrong with any that failed to decode");
         AddCommonOptions(*show, *options);
         show->add_flag("--json", options->json, "one JSON object");
         show->callback([options] { RunShow(*options); });
       }
       {
         auto options = std::make_shared<SaveOptions>();
         CLI::App* reset = app.add_subcommand(
             "reset-records", "clear the records of all twelve levels, as the record dialog does");
         AddCommonOptions(*reset, *options);
         reset->callback([options] { RunResetRecords(*options); });
       }
       {
         auto options = std::make_shared<SaveOptions>();
         CLI::App* set = app.add_subcommand(
             "set",
             "change and save values: option members by name (isBGMOff=true, angleNo=2, "
             "version=1.0.0, ...), point=N, level.L=WIN,LOSE,DRAW");
         AddCommonOptions(*set, *options);
         // Without leading dashes the name makes this a positional argument, and the vector behind
         // it takes as many as are given. As it is required, RunSet gets at least one assignment.
         set->add_option("KEY=VALUE", options->assignments, "the values to change")->required();
         set->callback([options] { RunSet(*options); });
       }
     }});

}  // namespace
}  // namespace reversi::cli
