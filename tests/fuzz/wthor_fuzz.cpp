// libFuzzer target of the WTHOR reader. Any input must be parsed or refused
// with a message, without a crash, a sanitizer report or a large allocation;
// every parsed game's moves are replayed, each either played or refused
// with a message, and a parsed database holds exactly the counted games.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "rules/replay.h"
#include "rules/wthor.h"

using namespace reversi;

namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto db = wthor::Parse({data, size});
  if (!db) {
    if (db.error.empty()) Fault("refused without a message");
    return 0;
  }
  if (db.value->games.size() != db.value->header.gameCount) Fault("game count differs");
  for (const wthor::Game& game : db.value->games) {
    if (game.moveBytes.size() > wthor::MOVES_PER_RECORD) Fault("more than 60 moves");
    const auto moves = wthor::Moves(game);
    if (!moves) {
      if (moves.error.empty()) Fault("moves refused without a message");
      continue;
    }
    GameReplay replay;
    for (const Position square : *moves.value) {
      const auto played = replay.Play(square);
      if (!played) {
        if (played.error.empty()) Fault("move refused without a message");
        break;
      }
    }
  }
  return 0;
}
