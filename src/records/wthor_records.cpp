/*
 * Converts single games between WTHOR records and GGF, and lays records out as file bytes. Both
 * directions replay the moves: reading uses the replay to find the passes that a record omits,
 * writing uses it to check the game and get its final position. The tags set by GgfFromWthor are
 * the ones WthorFromGgf reads back, so their names and number ranges must stay in step.
 */
#include "records/wthor_records.h"

#include <charconv>

namespace reversi::records {
namespace {

// A numeric tag, `fallback` when absent; none when it is not a number in range.
std::optional<int> NumberTag(const GgfGame& game, std::string_view name, int fallback, int max) {
  // An empty tag counts as absent. The whole text must be consumed, so "12a" is refused, and "-1"
  // parses but fails the range check.
  const std::string text = game.Tag(name);
  if (text.empty()) return fallback;
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > max) {
    return std::nullopt;
  }
  return n;
}

// Lowest byte first: 300 in two bytes gives 44, 1. Bits above `size` bytes are dropped.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Row and column count from 0, so row 4, column 5 gives 10 * 5 + 5 + 1 = 56. The results run from
// 11 to 88, which leaves 0 free as padding.
std::uint8_t MoveByte(Position p) {
  return static_cast<std::uint8_t>(10 * (p.row + 1) + p.col + 1);
}

}  // namespace

Parsed<GgfGame> GgfFromWthor(const wthor::Game& record, int year) {
  const auto squares = wthor::Moves(record);
  if (!squares) return {std::nullopt, squares.error};
  LineReplay replay;
  for (const Position& p : *squares.value) {
    // No mover is named, so the replay works out whose move it is and adds any implied pass.
    std::string error = replay.Play(RecordMove{p});
    if (!error.empty()) return {std::nullopt, error};
  }
  GgfGame game = GgfFromReplay(replay);
  // Replaces the whole tag list. RE needs a margin rather than a disc count: 40 discs for black
  // give 2 * 40 - 64 = 16.
  game.tags = {{"GM", "Othello"},
               {"PC", "tournament " + std::to_string(record.tournament)},
               {"DT", std::to_string(year)},
               {"PB", "player " + std::to_string(record.blackPlayer)},
               {"PW", "player " + std::to_string(record.whitePlayer)},
               {"RE", ResultText(2 * record.blackScore - 64)},
               {"TY", "8"},
               {"TN", std::to_string(record.tournament)},
               {"NB", std::to_string(record.blackPlayer)},
               {"NW", std::to_string(record.whitePlayer)},
               {"TH", std::to_string(record.theoreticalScore)}};
  return {std::move(game), ""};
}

Parsed<wthor::Game> WthorFromGgf(const GgfGame& game) {
  // A record has no field for a start position, and GgfFromWthor replays from the default one.
  if (BoardSetupText(game.start) != BoardSetupText(BoardSetup{})) {
    return {std::nullopt, "WTHOR holds games from the usual start only"};
  }
  auto replay = ReplayGgf(game);
  if (!replay) return {std::nullopt, replay.error};
  wthor::Game record;
  for (const ColouredMove& m : replay.value->Moves()) {
    // Passes are skipped here and come back as implied passes when the record is replayed.
    if (m.move.square) record.moveBytes.push_back(MoveByte(*m.move.square));
  }
  const auto tournament = NumberTag(game, "TN", 0, 65535);
  const auto black = NumberTag(game, "NB", 0, 65535);
  const auto white = NumberTag(game, "NW", 0, 65535);
  if (!tournament || !black || !white) {
    return {std::nullopt, "tags TN, NB and NW must be numbers 0-65535"};
  }
  record.tournament = *tournament;
  record.blackPlayer = *black;
  record.whitePlayer = *white;
  std::optional<int> margin;
  // For a finished game `margin` stays empty, so the board decides even if RE says otherwise.
  if (!replay.value->IsFinished()) margin = ResultMargin(game.Tag("RE"));
  if (!margin) margin = BlackMargin(replay.value->Current().board);
  // Undoes the margin formula of GgfFromWthor: 16 gives 80 / 2 = 40, and -16 gives 24. An odd
  // margin is rounded down by the division.
  record.blackScore = (*margin + 64) / 2;
  const auto theoretical = NumberTag(game, "TH", record.blackScore, 64);
  if (!theoretical) return {std::nullopt, "tag TH must be a score 0-64"};
  record.theoreticalScore = *theoretical;
  return {std::move(record), ""};
}

std::vector<std::uint8_t> WthorFileBytes(wthor::Header header,
                                         const std::vector<wthor::Game>& games) {
  std::vector<std::uint8_t> out;
  out.reserve(wthor::HEADER_SIZE + wthor::RECORD_SIZE * games.size());
  // The order of these writes is the file layout: four single bytes, one 4-byte and two 2-byte
  // numbers, then four single bytes make the 16 of the header.
  for (int b : {header.century, header.year, header.month, header.day}) {
    out.push_back(static_cast<std::uint8_t>(b));
  }
  PutLe(out, static_cast<std::uint32_t>(games.size()), 4);
  PutLe(out, 0, 2);
  PutLe(out, static_cast<std::uint32_t>(header.gamesYear), 2);
  out.push_back(static_cast<std::uint8_t>(header.boardSize));
  out.push_back(0);  // game type: ordinary games
  out.push_back(static_cast<std::uint8_t>(header.depth));
  out.push_back(0);
  for (const wthor::Game& g : games) {
    PutLe(out, static_cast<std::uint32_t>(g.tournament), 2);
    PutLe(out, static_cast<std::uint32_t>(g.blackPlayer), 2);
    PutLe(out, static_cast<std::uint32_t>(g.whitePlayer), 2);
    out.push_back(static_cast<std::uint8_t>(g.blackScore));
    out.push_back(static_cast<std::uint8_t>(g.theoreticalScore));
    // Fills or cuts the list to a fixed length, so that each record has the same size whatever the
    // number of moves.
    for (std::size_t m = 0; m < wthor::MOVES_PER_RECORD; ++m) {
      out.push_back(m < g.moveBytes.size() ? g.moveBytes[m] : 0);
    }
  }
  return out;
}

}  // namespace reversi::records
