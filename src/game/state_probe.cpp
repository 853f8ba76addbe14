/*
 * Builds an ordered JSON snapshot from the singletons that exist at the moment of the call.
 * StateProbe writes the scenes, then the match keys if a controller holds a match, the options if
 * their holder exists, and last the added sections in the order they were registered. A reader
 * must therefore treat the keys other than scenes as optional.
 */
#include "game/state_probe.h"

#include <utility>
#include <vector>

#include "game/game_controller.h"
#include "game/holders.h"
#include "game/tactics_help_manager.h"
#include "game/tactics_list_component.h"
#include "rules/notation.h"

namespace reversi::game {

using nlohmann::ordered_json;

namespace {

// The order of the tests matters: a finished match is "over" whatever its state, and a side is
// named only while the state is ACTIVE.
const char* TurnName(const GameController& game) {
  if (game.IsFinished() || game.state() == GameController::State::NONE) return "over";
  if (game.state() != GameController::State::ACTIVE) return "animating";
  return game.GetTurn() == Turn::CPU ? "computer" : "person";
}

ordered_json HelpJson() {
  const TacticsHelpManager* help = TacticsHelpManager::Instance();
  const TacticsListComponent* list = TacticsListComponent::Instance();
  const int count = list ? static_cast<int>(list->list.listTactics.size()) : 0;
  // The cursor counts from 0 and the page from 1: index 2 among five entries gives page 3, count
  // 5. Without a list both are 0.
  return {
      {"visible", help && help->isWindowOn() && help->state() != TacticsHelpManager::State::HIDE},
      {"page", list ? list->list.index + 1 : 0},
      {"count", count}};
}

ordered_json OptionsJson(const data::OptionRecord& o) {
  return {{"version", o.version},
          {"isBGMOff", o.isBGMOff},
          {"isSEOff", o.isSEOff},
          {"isEffectOff", o.isEffectOff},
          {"isHintOff", o.isHintOff},
          {"angleNo", o.angleNo},
          {"isDecideTerms", o.isDecideTerms},
          {"isLanguageJapanese", o.isLanguageJapanese}};
}

// The static inside the function is built on first use, so a section can be added even while other
// files' globals are being initialised.
std::vector<std::pair<std::string, StateSection>>& Sections() {
  static std::vector<std::pair<std::string, StateSection>> sections;
  return sections;
}

}  // namespace

// Keys are not compared here: if two sections share one, the later non-null value replaces the
// earlier in the snapshot.
void AddStateSection(const std::string& key, StateSection section) {
  Sections().emplace_back(key, std::move(section));
}

ordered_json StateProbe(const platform::Engine& e) {
  ordered_json state;
  ordered_json scenes = ordered_json::array();
  for (const platform::Scene* s : e.loadedScenes()) scenes.push_back(s->name());
  state["scenes"] = scenes;
  if (const GameController* game = GameController::Instance(); game && game->GetMatch()) {
    const Match& match = *game->GetMatch();
    state["position"] = BoardSetupText({match.reversi.Clone(), match.isBlackTurn});
    state["moves"] = game->moves();
    state["turn"] = TurnName(*game);
    state["help"] = HelpJson();
  }
  if (holders::OptionHolder::Instance()) state["options"] = OptionsJson(Option().data);
  for (const auto& [key, section] : Sections()) {
    if (ordered_json value = section(e); !value.is_null()) state[key] = std::move(value);
  }
  return state;
}

}  // namespace reversi::game
