/*
 * Reads a game from a pasted move list or a GGF file into a start setup and a list of squares
 * without passes. ReadRecord picks the source and refuses a mix of both. LineReplay or ReplayGgf
 * checks the moves on the way in, and FinalPosition replays the bare squares to reach the end
 * position.
 */
#include "cli/record_input.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "cli/command.h"
#include "cli/position_option.h"
#include "records/ggf.h"

namespace reversi::cli {
namespace {

// The cast is needed because a negative char, such as a UTF-8 byte, is undefined input for isalnum
// and isspace.
bool IsPlainList(const std::string& text) {
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) &&
        !std::isspace(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}

}  // namespace

RecordInput TranscriptInput(const BoardSetup& start, const std::string& text) {
  const auto moves = records::ParseTranscript(text);
  if (!moves) {
    // Squares written together keep the move-numbered message of the plain list.
    const auto plain = ParseMoveList(text);
    // "f5 z9" has just letters, digits and blanks and can get the plain list's message; the dot in
    // "1. f5 z9" selects the transcript parser's message.
    Fail(IsPlainList(text) && !plain ? plain.error : moves.error);
  }
  RecordInput input{start, {}};
  records::LineReplay replay(start);
  bool checking = true;
  for (const records::RecordMove& m : *moves.value) {
    // After the first illegal square the board no longer follows the record, so later moves and
    // passes go unchecked. Their squares are still collected, which lets the caller's replay meet
    // the same error.
    if (checking) {
      const std::string error = replay.Play(m);
      if (!error.empty() && m.IsPass()) Fail(error);
      checking = error.empty();
    }
    if (m.square) input.squares.push_back(*m.square);
  }
  return input;
}

RecordInput GgfInput(const std::string& path, int number) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open " + path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto games = records::ParseGgf(text);
  if (!games) Fail(path + ": " + games.error);
  // Testing below 1 first keeps a negative number from turning huge in the cast. With 3 games, 1
  // to 3 pass and become indexes 0 to 2.
  if (number < 1 || static_cast<std::size_t>(number) > games.value->size()) {
    Fail("--game " + std::to_string(number) + ": " + path + " holds games 1 to " +
         std::to_string(games.value->size()));
  }
  const records::GgfGame& game = (*games.value)[static_cast<std::size_t>(number) - 1];
  // The replay serves just as a check; the squares below come from the game itself.
  const auto replay = records::ReplayGgf(game);
  if (!replay) Fail(path + ", game " + std::to_string(number) + ": " + replay.error);
  RecordInput input{game.start, {}};
  for (const records::GgfMove& m : game.moves) {
    if (m.move.square) input.squares.push_back(*m.move.square);
  }
  return input;
}

RecordInput ReadRecord(const std::string& moves, const std::string& position,
                       const std::string& ggf, int game) {
  if (ggf.empty()) {
    if (moves.empty()) Fail("give the MOVES, or --ggf FILE");
    return TranscriptInput(StartSetup(position), moves);
  }
  if (!moves.empty() || !position.empty()) {
    Fail("--ggf takes no MOVES and no --position: the game file has its own");
  }
  return GgfInput(ggf, game);
}

BoardSetup FinalPosition(const RecordInput& input) {
  records::LineReplay replay(input.start);
  for (const Position& square : input.squares) {
    const std::string error = replay.Play(records::RecordMove{square});
    if (!error.empty()) Fail(error);
  }
  return replay.Current();
}

}  // namespace reversi::cli
