// Take-back and a match opened at its moves: the match is replayed from the
// start without animations, so that the board, the counters, the stable
// discs, the tactics history and the computer's search board are exactly
// those of a fresh replay of the shorter move list.
#include "game/board_controller.h"
#include "game/board_restore.h"
#include "game/cut_in_priority_component.h"
#include "game/game_controller.h"
#include "game/holders.h"
#include "game/information_panels.h"
#include "game/result_manager.h"
#include "game/ss6_information_think.h"
#include "game/ss6_situation.h"
#include "game/ss6_turn_effect.h"
#include "game/tactics_help_manager.h"
#include "game/tactics_list_component.h"
#include "game/take_back.h"
#include "game/thread_manager_component.h"
#include "platform/log.h"
#include "rules/notation.h"
#include "screens/scene_fade.h"
#include "screens/scene_unload.h"
#include "services/sound_manager.h"

namespace reversi::game {

namespace {

std::vector<Position> Squares(const std::string& moves) {
  Parsed<std::vector<Position>> parsed = ParseMoveList(moves);
  return parsed.value.value_or(std::vector<Position>{});
}

// A match opened at its moves is still at once, under the screen's fade-in,
// which takes the touches: the person's turn begins once it has ended.
platform::Sequence UntilFadedIn() {
  for (;;) {
    const screens::SceneFade* fade = screens::SceneFade::Instance();
    if (!fade || !fade->IsAnimating()) co_return;
    co_await platform::NextFrame{};
  }
}

}  // namespace

void GameController::OpenAt(std::string moves, bool assisted) {
  openAt_ = std::move(moves);
  openAssisted_ = assisted;
}

bool GameController::CanTakeBack() const {
  if (!match_ || bothSides_ || !mngAnim_ || mngAnim_->IsAnimating() || mngAnim_->IsWaiting())
    return false;
  const bool ended = state_ == State::NONE && ResultManager::Instance();
  if (ended) {
    // A win that earned points stays: they may be registered already.
    const data::ResultData& result = Result();
    if (!result.assisted && result.result == data::ResultData::Verdict::WIN) return false;
  } else if (state_ != State::ACTIVE || DialogOpen()) {
    return false;
  }
  return TakeBackLength(match_->Mode(), Squares(moves_)).has_value();
}

bool GameController::TakeBack() {
  if (!CanTakeBack()) return false;
  const std::size_t keep = *TakeBackLength(match_->Mode(), Squares(moves_));
  // The search reads the search board: it ends before the board changes.
  if (threadManager_) threadManager_->AbortJobs();
  StopAllSequences();
  if (iconThink && iconThink->IsThinking()) iconThink->EndThink();
  ClearFlipGuide();
  if (state_ == State::NONE) ReopenAfterEnd();
  match_->assisted = true;
  platform::Log::Info("GameController: take-back to move " + std::to_string(keep));
  RestoreMoves(moves_.substr(0, keep * 2));
  return true;
}

void GameController::ReopenAfterEnd() {
  if (isAIMode_) {
    Records().WithdrawResult(aiLevel_, Result().result);
    SaveRecords();
  }
  if (ResultManager* result = ResultManager::Instance()) {
    if (auto* unload = result->object().GetComponent<screens::SceneUnload>()) unload->Unload();
  }
  if (textEnd) {
    textEnd->Hide();
    textEnd->object().SetActive(true);
  }
  SetFilter(false);
  if (services::SoundManager* sound = services::SoundManager::Instance()) {
    sound->PlayBGM(isBGMChanged_ ? lateGameMusic_ : 0);
  }
}

void GameController::RestoreMoves(const std::string& moves) {
  const bool assisted = match_->assisted || openAssisted_;
  match_ = std::make_unique<Match>(match_->Mode());
  match_->assisted = assisted;
  tactics_ = std::make_unique<tactics::TacticsSession>(*match_);
  if (aiSearch_) aiSearch_->InitReversi();
  TacticsListComponent* history = TacticsListComponent::Instance();
  if (history) history->list = {};
  const CutInPriorityComponent* priority = object().GetComponent<CutInPriorityComponent>();
  moves_.clear();
  OptionalPositions stable;
  for (Position p : Squares(moves)) {
    const std::optional<tactics::MoveTactics> move = tactics_->PlayMove(p.row, p.col, false);
    if (!move) break;  // a damaged list ends at its last playable move
    moves_ += SquareName(p);
    if (aiSearch_) aiSearch_->PutStone(p.row, p.col);
    if (history && !move->candidates.empty()) {
      const tactics::CutInInfo info =
          priority ? priority->SelectCutInByPriority(move->candidates) : move->candidates.front();
      history->Add(info.tactics, info.edge);
    }
    stable = move->fixStones;
    match_->DecideNextTurn();
  }
  if (boardController) {
    ShowPositionAtOnce(*boardController, match_->reversi, stable);
    boardController->ClearMobilityEffect();
  }
  DisplayCounts();
  RestoreSituation();
  if (TacticsHelpManager* help = TacticsHelpManager::Instance()) help->Refresh();
  RestoreTurnEffects();
  mngAnim_->Enqueue(UntilFadedIn());
  KeepMatch();
  // The queue's end decides the turn as after a move: the opening at the
  // start position, the person's marks, or the computer's search.
  state_ = State::ANIME;
  SetBoardBlocked(true);
  mngAnim_->StartPlay();
  if (!match_->isFinished && IsComputerTurn() && GetTurnCount() > 0) {
    timer_ = 0;
    StartComputerMove();
  }
}

void GameController::RestoreSituation() {
  const std::size_t played = moves_.size() / 2;
  while (!situations_.empty() && situations_.back().first > played) situations_.pop_back();
  const float evaluation = situations_.empty() ? 0.0f : situations_.back().second;
  if (aiSearch_) aiSearch_->SetEvaluateValue(evaluation);
  if (effectSituation) effectSituation->Restore(evaluation);
}

void GameController::RestoreTurnEffects() {
  SS6TurnEffect* mover = match_->isFinished ? nullptr : TurnEffectOfMover();
  for (SS6TurnEffect* effect : {effectAI.get(), effectPlayer.get()}) {
    if (!effect || (effect == mover) == effect->isOn()) continue;
    mngAnim_->Enqueue(effect == mover ? effect->EffectOn() : effect->EffectOff());
  }
}

}  // namespace reversi::game
