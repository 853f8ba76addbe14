/*
 * Rewrites the sheet from the controller's move string in every frame it is shown, so a take-back
 * or a change of language appears without any notification.
 */
#include "game/move_record_sheet.h"

#include <string>

#include "game/game_controller.h"
#include "game/holders.h"
#include "game/tactics_help_manager.h"

namespace reversi::game {

namespace {

void ShowRow(const platform::Handle<platform::GameObject>& o, bool on) {
  if (platform::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

void MoveRecordSheet::Update() {
  const TacticsHelpManager* help = TacticsHelpManager::Instance();
  const GameController* game = GameController::Instance();
  using State = TacticsHelpManager::State;
  // Revealed as the window slides out, hidden as it starts to slide in.
  const bool shown =
      help && game && (help->state() == State::HIDE || help->state() == State::SWEEP);
  ShowRow(sheet, shown);
  // While hidden, the texts keep their old contents; they are rewritten in the same frame the
  // sheet returns.
  if (!shown) return;
  const std::string& moves = game->moves();  // two characters a move
  const size_t count = moves.size() / 2;
  const bool japanese = Option().IsLanguageJapanese();
  ShowRow(titleJp, japanese);
  ShowRow(titleEn, !japanese);
  ShowRow(emptyJp, count == 0 && japanese);
  ShowRow(emptyEn, count == 0 && !japanese);
  // For "f5d6" the count is 2: cell 1 takes "d6", and cells from 2 on are blanked, so a shortened
  // match leaves no old moves.
  for (size_t i = 0; i < cells.size(); ++i)
    if (platform::Text* t = cells[i].get()) t->text = i < count ? moves.substr(2 * i, 2) : "";
  for (size_t row = 0; row < numbers.size(); ++row)
    if (platform::Text* t = numbers[row].get())
      t->text = row * COLUMNS < count ? std::to_string(row * COLUMNS + 1) : "";
}

}  // namespace reversi::game
