/*
 * Serves the screens' texts from a cache with one table per assets folder. Texts reads a folder's
 * file on the first request and returns references into the cache; they stay valid because map
 * entries do not move and none is erased.
 */
#include "screens/screen_texts.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/log.h"

namespace reversi::screens {

namespace {

using Table = std::map<std::string, FrontText, std::less<>>;

Table Read(const std::string& path) {
  Table table;
  std::ifstream in(path);
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    for (const auto& [key, pair] : j.items())
      table[key] = {pair.at(0).get<std::string>(), pair.at(1).get<std::string>()};
  } catch (const std::exception& e) {
    // A failed read is not fatal: entries stored before the error stay, and Texts answers for the
    // others with their keys.
    platform::Log::Error("screen texts: cannot read " + path + ": " + e.what());
  }
  return table;
}

}  // namespace

const FrontText& Texts(std::string_view key) {
  static std::map<std::string, Table, std::less<>> byAssets;
  platform::Engine* e = platform::Engine::Current();
  const std::string dir = e ? e->settings().assetsDir : "";
  auto file = byAssets.find(dir);
  if (file == byAssets.end()) file = byAssets.emplace(dir, Read(dir + "/front/texts.json")).first;
  Table& table = file->second;
  if (auto it = table.find(key); it != table.end()) return it->second;
  platform::Log::Error("screen texts: no text \"" + std::string(key) + "\"");
  // Storing the key as its own text gives the caller a lasting reference and lets the next lookup
  // succeed without another error.
  return table.emplace(std::string(key), FrontText{std::string(key), std::string(key)})
      .first->second;
}

}  // namespace reversi::screens
