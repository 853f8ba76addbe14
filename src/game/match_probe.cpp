/*
 * Turns the running match and the hint panel into JSON for scripts, looking both up afresh at each
 * call and changing neither. RegisterMatchProbe hands MatchSection and HintSection to the state
 * probe and adds a script command that polls the same panel. A section returns null when the
 * object it reports on is absent.
 */
#include "game/match_probe.h"

#include <string>

#include "game/board_controller.h"
#include "game/fix_effect_controller.h"
#include "game/game_controller.h"
#include "game/game_script.h"
#include "game/hint_panel.h"
#include "game/state_probe.h"
#include "game/tactics_list_component.h"
#include "platform/script.h"
#include "platform/script_number.h"
#include "rules/notation.h"

namespace reversi::game {

using nlohmann::ordered_json;

namespace {

// The computer's search board as 64 squares from a1 and the side to move.
std::string SearchBoardText(const ai::Board& board) {
  // The result is 66 characters: the squares row by row, then a space and the side to move. Index
  // 10, for example, is row 1, column 2.
  std::string text;
  for (int i = 0; i < 64; ++i) {
    const Stone s = board.GetStone(i / 8, i % 8);
    text += s == Stone::BLACK ? 'X' : s == Stone::WHITE ? 'O' : '-';
  }
  return text + (board.IsBlackTurn() ? " X" : " O");
}

// Names come in the list's order with repeats kept; without a list component the result is an
// empty array, not null.
ordered_json TacticsHistory() {
  ordered_json names = ordered_json::array();
  if (const TacticsListComponent* list = TacticsListComponent::Instance()) {
    for (const auto& info : list->list.listTactics)
      names.push_back(std::string(tactics::TacticsName(info.tactics)));
  }
  return names;
}

// The squares whose stable-disc mark is set, as "d4".
ordered_json StableMarks() {
  ordered_json squares = ordered_json::array();
  const BoardController* board = BoardController::Instance();
  // The board is tested in the loop's condition, so without one the array stays empty.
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
  // Without a search the searchBoard key is left out altogether, not set to null.
  if (const ai::AISearch* search = game->GetAISearch())
    section["searchBoard"] = SearchBoardText(search->GetBoard());
  return section;
}

// The hints on the screen: "off", "running" or "shown", with the moves shown.
ordered_json HintSection(const platform::Engine& e) {
  const platform::GameObject* o = e.Find("Hints");
  const HintPanel* hints = o ? o->GetComponent<HintPanel>() : nullptr;
  if (!hints) return nullptr;
  // The panel's state is cast to an index into these names, so they must keep the enum's order and
  // cover its every value.
  static const char* const STATES[] = {"off", "running", "shown"};
  ordered_json moves = ordered_json::array();
  for (const HintMove& m : hints->shown()) {
    moves.push_back({{"move", m.move},
                     {"value", m.value},
                     {"exact", m.exact},
                     {"tactics", m.code},
                     {"name", m.name}});
  }
  return {{"state", STATES[static_cast<int>(hints->state())]}, {"moves", moves}};
}

}  // namespace

void RegisterMatchProbe() {
  // The static's initialiser runs once, so calling the function again registers nothing twice.
  static const bool registered = [] {
    AddStateSection("match", MatchSection);
    AddStateSection("hint", HintSection);
    // wait-hint [S]: until the hints asked for are shown (the worker's time not counted).
    platform::ScriptDriver::Register(
        "wait-hint",
        [](platform::ScriptDriver& d, const std::vector<std::string>& a, std::string* error) {
          // Without an argument the limit is 30 seconds; one that ScriptSeconds turns down leaves
          // it empty, and the command ends with false.
          const auto limit = a.empty() ? std::optional<double>(30)
                                       : platform::ScriptSeconds(a[0], "wait-hint", error);
          if (!limit) return false;
          // The panel is looked up on each poll, as it may come or go during the wait. Only the
          // running state holds the script: a missing panel or one that is off ends the wait with
          // success.
          auto running = [&d] {
            const platform::GameObject* o = d.engine().Find("Hints");
            const HintPanel* hints = o ? o->GetComponent<HintPanel>() : nullptr;
            return hints && hints->state() == HintPanel::State::RUNNING;
          };
          if (WaitUntil(
                  d, [&] { return !running(); }, *limit))
            return true;
          return *error = "wait-hint: no hints after " + std::to_string(*limit) + " s", false;
        });
    return true;
  }();
  (void)registered;
}

}  // namespace reversi::game
