/*
 * Looks up wordings by key in a table read from texts.json. The public functions all go through
 * Current(), which picks the table by assets folder and reads each folder's file at first use. A
 * lookup can also add to the table: Texts stores a missing key, which HasText and TextKeys then
 * report like the others.
 */
#include "services/texts.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/system.h"

namespace services {

namespace {

using Table = std::map<std::string, Wording, std::less<>>;

Table Read(const std::string& path) {
  Table table;
  std::ifstream in(path);
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    // at() throws if the pair is too short and get() if an entry is not a string; the catch then
    // ends the reading, and the entries before it are kept.
    for (const auto& [key, pair] : j.items())
      table[key] = {pair.at(0).get<std::string>(), pair.at(1).get<std::string>()};
  } catch (const std::exception& e) {
    platform::Log::Error("texts: cannot read " + path + ": " + e.what());
  }
  return table;
}

// The table of the running engine's assets folder (tests switch folders),
// else of the default one (code that words a text without an engine).
Table& Current() {
  static std::map<std::string, Table, std::less<>> byAssets;
  platform::Engine* e = platform::Engine::Current();
  const std::string dir = e ? e->settings().assetsDir : platform::DefaultAssetsDir();
  auto file = byAssets.find(dir);
  // The result is stored even when reading failed, so a bad file is logged once and not read
  // again.
  if (file == byAssets.end()) file = byAssets.emplace(dir, Read(dir + "/texts.json")).first;
  return file->second;
}

}  // namespace

const Wording& Texts(std::string_view key) {
  Table& table = Current();
  if (auto it = table.find(key); it != table.end()) return it->second;
  platform::Log::Error("texts: no text \"" + std::string(key) + "\"");
  // Storing the fallback keeps the next lookup from logging, and gives the returned reference a
  // lasting home, since map entries do not move on insertion.
  return table.emplace(std::string(key), Wording{std::string(key), std::string(key)}).first->second;
}

bool HasText(std::string_view key) { return Current().count(key) > 0; }

std::vector<std::string> TextKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, text] : Current()) keys.push_back(key);
  return keys;
}

}  // namespace services
