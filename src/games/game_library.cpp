/*
 * Keeps games as numbered .ggf files in one folder and reads them back. Add lists the folder,
 * writes the game under the next number and then prunes old files; List reads and replays what
 * FileNames finds. Nothing is cached between calls, so the folder itself is the state. NumberOf
 * decides which names count as numbered, and with that both the sorting and what may be pruned.
 */
#include "games/game_library.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "data/file_io.h"

namespace reversi::games {
namespace {

namespace fs = std::filesystem;

constexpr const char* EXTENSION = ".ggf";
// A game of 60 moves with its tags is under 1 KB; anything far larger is not
// one of ours.
constexpr std::size_t FILE_LIMIT = 64 * 1024;

bool HasExtension(const std::string& name) {
  const std::string ext = EXTENSION;
  // The name must be longer than the extension, so a bare ".ggf" does not count.
  return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

std::string NumberedName(long number) {
  char text[32];
  // 7 becomes "000007.ggf". Numbers above six digits simply get longer, which is why Newer
  // compares values and not text.
  std::snprintf(text, sizeof text, "%06ld%s", number, EXTENSION);
  return text;
}

// Newest first: numbered names by falling number, then the rest by name.
bool Newer(const std::string& a, const std::string& b) {
  const std::optional<long> na = NumberOf(a), nb = NumberOf(b);
  if (na && nb) return *na > *nb;
  // Just one of the two is numbered here, and it goes first.
  if (na || nb) return na.has_value();
  return a < b;
}

}  // namespace

std::optional<long> NumberOf(const std::string& fileName) {
  if (!HasExtension(fileName)) return std::nullopt;
  const std::string stem = fileName.substr(0, fileName.size() - std::string(EXTENSION).size());
  long number = 0;
  const auto [at, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
  // The whole stem must be digits: "12a.ggf" stops early, "-5.ggf" parses but is refused for its
  // sign, and a number too large for a long sets ec.
  if (ec != std::errc() || at != stem.data() + stem.size() || stem.empty() || stem[0] == '-')
    return std::nullopt;
  return number;
}

std::vector<std::string> GameLibrary::FileNames() const {
  std::vector<std::string> names;
  std::error_code ec;
  // These overloads report through ec instead of throwing; a missing folder sets it at once, the
  // loop is skipped and the list stays empty.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (HasExtension(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), Newer);
  return names;
}

std::string GameLibrary::Add(const records::GgfGame& game) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return "cannot create " + folder_ + ": " + ec.message();
  std::vector<std::string> names = FileNames();
  // One above the highest number, or 1 in an empty folder: with 3 and 7 present the next is 8, and
  // the gap is not filled.
  long next = 1;
  for (const std::string& name : names)
    if (const std::optional<long> n = NumberOf(name)) next = std::max(next, *n + 1);
  const std::string text = records::WriteGgf(game) + "\n";
  const std::string name = NumberedName(next);
  const std::string error = data::WriteFileAtomically(
      folder_ + "/" + name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (!error.empty()) return error;
  // The new name has the highest number, so putting it in front keeps the newest-first order that
  // RemoveBeyondKeep counts by.
  names.insert(names.begin(), name);
  RemoveBeyondKeep(names);
  return "";
}

void GameLibrary::RemoveBeyondKeep(const std::vector<std::string>& names) const {
  std::vector<std::string> stale;
  // Counts numbered names only: with KEEP at 200 the 201st and later ones go, while other names
  // neither go nor use up a place.
  std::size_t numbered = 0;
  for (const std::string& name : names)
    if (NumberOf(name) && ++numbered > KEEP) stale.push_back(name);
  // The library is written under the data folder's lock, so a temporary file
  // of a numbered game is what a killed writer left.
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string::size_type dot = name.find(EXTENSION);
    if (dot == std::string::npos) continue;
    // Cuts the name just after its first ".ggf", giving the game file that a temporary name would
    // belong to.
    const std::string game = name.substr(0, dot + std::string_view(EXTENSION).size());
    if (NumberOf(game) && data::IsTemporaryNameOf(name, game)) stale.push_back(name);
  }
  for (const std::string& name : stale) {
    std::error_code removal;
    fs::remove(folder_ + "/" + name, removal);  // one that stays is tried again after the next game
  }
}

LibraryEntry GameLibrary::Read(const std::string& fileName) const {
  LibraryEntry entry;
  entry.fileName = fileName;
  entry.path = folder_ + "/" + fileName;
  // Name, path and number are filled in before anything can fail, so that a damaged file can still
  // be listed. The game is set only once reading, parsing and replaying have succeeded, which is
  // what Damaged() tests.
  entry.number = NumberOf(fileName);
  const data::FileBytes bytes = data::ReadFileBounded(entry.path, FILE_LIMIT);
  if (!bytes) {
    entry.error = bytes.error;
    return entry;
  }
  const std::string text(bytes.bytes->begin(), bytes.bytes->end());
  Parsed<std::vector<records::GgfGame>> games = records::ParseGgf(text);
  if (!games) {
    entry.error = games.error;
    return entry;
  }
  Parsed<records::LineReplay> replay = records::ReplayGgf(games.value->front());
  if (!replay) {
    entry.error = replay.error;
    return entry;
  }
  // Has to come before the next line, which moves the parsed game away.
  entry.summary = SummaryOf(games.value->front());
  entry.game = std::move(games.value->front());
  entry.replay = std::move(replay.value);
  return entry;
}

std::vector<LibraryEntry> GameLibrary::List() const {
  std::vector<LibraryEntry> entries;
  for (const std::string& name : FileNames()) entries.push_back(Read(name));
  return entries;
}

}  // namespace reversi::games
