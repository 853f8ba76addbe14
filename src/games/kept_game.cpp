/*
 * Turns a match into a GGF game and a GGF game back into the facts a list shows. GgfOfMatch
 * replays the moves and adds the place, date and player tags; SummaryOf reads the tags and tells
 * the kind of match, the level and the person's side from the player names alone. Writing and
 * reading share the name constants and the date format, so both sides have to change together.
 */
#include "games/kept_game.h"

#include <charconv>
#include <cstdio>

#include "records/line_replay.h"

namespace reversi::games {
namespace {

constexpr const char* PLACE = "reversi";
// The player names are written into the files and compared again by FactsOf; after a change of
// text, games kept earlier would come back without facts.
constexpr const char* PERSON = "You";
constexpr const char* COMPUTER = "Computer level ";
constexpr const char* FIRST_PERSON = "Player 1";
constexpr const char* SECOND_PERSON = "Player 2";

std::optional<int> LevelOf(const std::string& name) {
  const std::string prefix = COMPUTER;
  if (name.rfind(prefix, 0) != 0) return std::nullopt;
  int level = 0;
  const char* begin = name.data() + prefix.size();
  const char* end = name.data() + name.size();
  const auto [at, ec] = std::from_chars(begin, end, level);
  // "Computer level 7" gives 7; "Computer level 7b", a missing number and level 13 give none.
  if (ec != std::errc() || at != end || level < 1 || level > 12) return std::nullopt;
  return level;
}

// The match's facts when the players are named as GgfOfMatch names them.
std::optional<MatchFacts> FactsOf(const std::string& black, const std::string& white) {
  MatchFacts facts;
  if (black == FIRST_PERSON && white == SECOND_PERSON) {
    facts.vsComputer = false;
    return facts;
  }
  const bool personIsBlack = black == PERSON;
  const std::optional<int> level = LevelOf(personIsBlack ? white : black);
  // One side must be a computer with a valid level and the other exactly PERSON. "Computer level
  // 3" as Black against "You" gives level 3 with the person as White.
  if (!level || (personIsBlack ? black : white) != PERSON) return std::nullopt;
  facts.level = *level;
  facts.personIsBlack = personIsBlack;
  return facts;
}

}  // namespace

std::string DateTag(std::time_t date) {
  std::tm t{};
  gmtime_r(&date, &t);
  char text[80];
  std::snprintf(text, sizeof text, "%04d.%02d.%02d_%02d:%02d:%02d.UTC", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

std::optional<std::time_t> ParseDateTag(const std::string& value) {
  std::tm t{};
  char zone[8] = {};
  // All seven conversions must succeed, the zone included.
  if (std::sscanf(value.c_str(), "%4d.%2d.%2d_%2d:%2d:%2d.%7s", &t.tm_year, &t.tm_mon, &t.tm_mday,
                  &t.tm_hour, &t.tm_min, &t.tm_sec, zone) != 7 ||
      std::string(zone) != "UTC")
    return std::nullopt;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  const std::time_t date = timegm(&t);
  // timegm carries excess days over, so 2026.02.31 becomes 2026.03.03 and no longer matches its
  // text. The comparison also refuses missing leading zeros and trailing characters.
  if (date < 0 || DateTag(date) != value) return std::nullopt;  // 2026.02.31 and the like
  return date;
}

Parsed<records::GgfGame> GgfOfMatch(const MatchFacts& facts, const std::vector<Position>& moves) {
  records::LineReplay replay;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const std::string error = replay.Play(records::RecordMove{moves[i]});
    // The first move refused ends the conversion, and no partial game is returned.
    if (!error.empty()) return {std::nullopt, error};
  }
  // The first tag set here stays first; the tags below are inserted right after it.
  records::GgfGame game = records::GgfFromReplay(replay);
  std::string black = FIRST_PERSON, white = SECOND_PERSON;
  if (facts.vsComputer) {
    const std::string computer = COMPUTER + std::to_string(facts.level);
    black = facts.personIsBlack ? PERSON : computer;
    white = facts.personIsBlack ? computer : PERSON;
  }
  // The game servers' order: place, date, players, then type and result.
  game.tags.insert(game.tags.begin() + 1,
                   {{"PC", PLACE}, {"DT", DateTag(facts.date)}, {"PB", black}, {"PW", white}});
  return {std::move(game), ""};
}

GameSummary SummaryOf(const records::GgfGame& game) {
  GameSummary summary;
  summary.black = game.Tag("PB");
  summary.white = game.Tag("PW");
  summary.facts = FactsOf(summary.black, summary.white);
  summary.blackMargin = records::ResultMargin(game.Tag("RE"));
  if (const std::optional<std::time_t> date = ParseDateTag(game.Tag("DT"))) {
    summary.date = *date;
    // FactsOf knows only the names, so the date is added here and stays 0 when DT cannot be read.
    if (summary.facts) summary.facts->date = *date;
  }
  // Passes add 0, so this counts only moves that are not passes.
  for (const records::GgfMove& m : game.moves) summary.moves += m.move.IsPass() ? 0 : 1;
  return summary;
}

}  // namespace reversi::games
