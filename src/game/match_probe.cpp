#include "game/match_probe.h"

#include <string>

#include "game/board_controller.h"
#include "game/fix_effect_controller.h"
#include "game/game_controller.h"
#include "game/state_probe.h"
#include "game/tactics_list.h"
#include "rules/notation.h"

namespace reversi::game {

using nlohmann::ordered_json;

namespace {

// The computer's search board as 64 squares from a1 and the side to move.
std::string SearchBoardText(const ai::Board& board) {
  std::string text;
  for (int i = 0; i < 64; ++i) {
    const Stone s = board.GetStone(i / 8, i % 8);
    text += s == Stone::BLACK ? 'X' : s == Stone::WHITE ? 'O' : '-';
  }
  return text + (board.IsBlackTurn() ? " X" : " O");
}

ordered_json TacticsHistory() {
  ordered_json names = ordered_json::array();
  if (const TacticsList* list = TacticsList::Instance()) {
    for (const auto& info : list->list.listTactics)
      names.push_back(std::string(TacticsName(info.tactics)));
  }
  return names;
}

// The squares whose stable-disc mark is set, as "d4".
ordered_json StableMarks() {
  ordered_json squares = ordered_json::array();
  const BoardController* board = BoardController::Instance();
  for (int i = 0; board && i < 64; ++i) {
    const FixEffectController* fix = board->Fix(i / 8, i % 8);
    if (fix && (fix->IsFixBlack || fix->IsFixWhite))
      squares.push_back(SquareName(Position::FromSquare(i)));
  }
  return squares;
}

ordered_json MatchSection(const platform::Engine&) {
  const GameController* game = GameController::Instance();
  if (!game || !game->GetMatch()) return nullptr;
  const Match& match = *game->GetMatch();
  ordered_json section = {{"black", match.countBlack},   {"white", match.countWhite},
                          {"assisted", match.assisted},  {"canTakeBack", game->CanTakeBack()},
                          {"tactics", TacticsHistory()}, {"stable", StableMarks()}};
  if (const ai::AISearch* search = game->GetAISearch())
    section["searchBoard"] = SearchBoardText(search->GetBoard());
  return section;
}

}  // namespace

void RegisterMatchProbe() {
  static const bool registered = [] {
    AddStateSection("match", MatchSection);
    return true;
  }();
  (void)registered;
}

}  // namespace reversi::game
