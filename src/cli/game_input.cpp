// Reading the game of a command's options.
#include "cli/game_input.h"

#include "cli/command.h"
#include "cli/position_option.h"
#include "cli/record_input.h"
#include "rules/wthor.h"

namespace reversi::cli {

void AddGameSourceOptions(CLI::App& app, GameSource& source) {
  app.add_option("--position", source.position, POSITION_HELP);
  app.add_option("--wthor", source.wthorFile, "a WTHOR game database (.wtb)");
  app.add_option("--ggf", source.ggf, GGF_HELP);
  app.add_option("--game", source.game, "the game of the database or GGF file, from 1");
}

// Three sources, tried in turn: a GGF file, a pasted move list, a WTHOR database. Options that
// exclude each other are refused before the database is opened. A source.game of 0 stands for
// --game not given.
GameInput ReadGameInput(const GameSource& source, const std::string& movesName) {
  if (!source.ggf.empty() && !source.wthorFile.empty())
    Fail("--wthor and --ggf exclude each other");
  if (!source.ggf.empty()) {
    // Without --game a GGF file gives its first game, whereas a WTHOR database needs the number.
    const RecordInput input =
        ReadRecord(source.moves, source.position, source.ggf, source.game == 0 ? 1 : source.game);
    return {input.start, input.squares};
  }
  if (source.wthorFile.empty()) {
    if (source.game != 0) Fail("--game needs --wthor or --ggf FILE");
    if (source.moves.empty()) {
      Fail("give the " + movesName + ", or --wthor FILE --game N, or --ggf FILE");
    }
    const RecordInput input = TranscriptInput(StartSetup(source.position), source.moves);
    return {input.start, input.squares};
  }
  if (!source.moves.empty() || !source.position.empty()) {
    Fail("--wthor takes no " + movesName +
         " and no --position: its games start from the usual position");
  }
  const auto db = wthor::ReadFile(source.wthorFile);
  if (!db) Fail(db.error);
  const auto count = db.value->games.size();
  // The test below 1 comes first, so the cast never sees a negative number. It also catches a
  // missing --game, which arrives as 0. Of three games, --game 3 passes and reads index 2.
  if (source.game < 1 || static_cast<std::size_t>(source.game) > count) {
    Fail("--game " + std::to_string(source.game) + ": " + source.wthorFile + " holds games 1 to " +
         std::to_string(count));
  }
  const auto moves = wthor::Moves(db.value->games[static_cast<std::size_t>(source.game) - 1]);
  if (!moves) Fail("game " + std::to_string(source.game) + ": " + moves.error);
  // A default BoardSetup is the usual start; --position was refused above.
  return {BoardSetup{}, *moves.value};
}

}  // namespace reversi::cli
