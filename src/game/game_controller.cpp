/*
 * Runs a match as a state machine stepped once per frame, with rules and display kept apart: a
 * move changes the match at once, while its visuals are queued and play afterwards. INIT queues
 * the opening presentation, ANIME waits for the queue to drain, and StepAnime then picks START,
 * ACTIVE or END. Each accepted move puts the state back to ANIME. When the computer is next, its
 * choice starts while the animations still play, and its coroutine comes back through OnBoardTouch
 * once the state is ACTIVE and timer_ has run long enough.
 */
#include "game/game_controller.h"

#include <ctime>
#include <string>
#include <utility>

#include "ai/weights.h"
#include "game/board_controller.h"
#include "game/cut_in_priority_component.h"
#include "game/holders.h"
#include "game/information_panels.h"
#include "game/option_manager.h"
#include "game/preferences_holder.h"
#include "game/ss6_counter.h"
#include "game/ss6_information_think.h"
#include "game/ss6_situation.h"
#include "game/ss6_turn_effect.h"
#include "game/stop_manager.h"
#include "game/tactics_help_manager.h"
#include "game/thread_manager_component.h"
#include "platform/log.h"
#include "rules/notation.h"
#include "screens/scene_fade.h"
#include "screens/scene_names.h"
#include "services/angle.h"
#include "services/animation_manager.h"
#include "services/sound_manager.h"

namespace reversi::game {

using platform::Sequence;

namespace {

// The frame loop's own time, without the time the system gave its core to
// another thread meanwhile.
double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // Seconds and nanoseconds both become microseconds: 2 s and 500,000 ns give 2,000,500.
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

}  // namespace

void GameController::Awake() {
  // This generator feeds the playouts only; the computer's opening square and RandomMove draw from
  // the engine's generator.
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  timer_ = 0;
}

void GameController::Start() {
  TakePreparedOpening();
  BuildMatch();
  // Moves waiting in openAt_ are replayed only in the first StepInit, so at this point the match
  // does not contain them yet and is not kept.
  if (!openAt_) KeepMatch();
}

void GameController::BuildMatch() {
  const data::SettingData& setting = Setting();
  const data::OptionData& option = Option();
  // PlayBothSides has already set the mode, side and levels; reading the settings here would
  // overwrite them.
  if (!bothSides_) {
    isAIMode_ = setting.IsAIMode();
    isPrevious_ = setting.IsPrevious();
    aiLevel_ = setting.AILevel();
  }

  // The tactics session works on this match object, so the match has to exist first.
  match_ = std::make_unique<Match>(MatchMode{isAIMode_, isPrevious_});
  tactics_ = std::make_unique<tactics::TacticsSession>(*match_);
  if (isAIMode_) {
    // Without a worker threadManager_ stays empty, and the move coroutines compute their square on
    // the frame loop instead.
    if (platform::GameObject* worker = engine().Find(THREAD_MANAGER)) {
      threadManager_ = worker->GetComponent<ThreadManagerComponent>();
    }
    try {
      aiSearch_ = std::make_unique<ai::AISearch>(WEIGHT_FILE, aiLevel_);
      if (bothSides_) otherSearch_ = std::make_unique<ai::AISearch>(WEIGHT_FILE, otherLevel_);
    } catch (const ai::WeightFileError& e) {
      platform::Log::Error(std::string("GameController: cannot start the computer player: ") +
                           e.what());
      engine().Quit();
      // NONE keeps Update from stepping a match whose mngAnim_ has not been assigned, since that
      // happens further down.
      state_ = State::NONE;
      return;
    }
    // The computer takes the colour the person does not have. With isPrevious_ true the person's
    // side is black, so aiSearch_ plays white and otherSearch_, if there is one, plays black,
    // which agrees with the levels stored by PlayBothSides.
    aiSearch_->SetAITurn(!isPrevious_);
    if (threadManager_) aiSearch_->SetAbortFlag(threadManager_->AbortFlag());
    if (otherSearch_) {
      otherSearch_->SetAITurn(isPrevious_);
      if (threadManager_) otherSearch_->SetAbortFlag(threadManager_->AbortFlag());
    }
  }
  mngAnim_ = services::AnimationManager::Instance();
  state_ = State::INIT;
  isOnGuide_ = false;
  // Blocked until the opening presentation has played.
  SetBoardBlocked(true);

  if (services::AngleManager* angle = services::AngleManager::Instance()) {
    angle->ChangeAngle(data::OptionData::ViewAngleDegrees(option.AngleNo()));
  }
  if (services::SoundManager* sound = services::SoundManager::Instance()) {
    sound->MuteBGM(option.IsBGMOff());
    sound->MuteSE(option.IsSEOff());
    sound->PlayBGM(0);
  }
  isBGMChanged_ = false;
}

void GameController::Update() {
  switch (state_) {
    case State::INIT:
      StepInit();
      break;
    case State::START:
      StepStart();
      break;
    // A dialog holds the match: the computer's second of stillness starts again once it closes.
    case State::ACTIVE:
      AdvanceComputerWait();
      break;
    case State::ANIME:
      // At the quick pace the second counts from the start of the computer's turn.
      if (Preferences().quickPace) AdvanceComputerWait();
      StepAnime();
      break;
    case State::END:
      StepEnd();
      break;
    case State::NONE:
      break;
  }
}

void GameController::AdvanceComputerWait() {
  // PlayWhenStill compares this with cpuWaitSeconds_. If a dialog opens after 0.6 s of a 1 s wait,
  // the count drops to 0 and the full second runs again after it closes.
  timer_ = DialogOpen() ? 0 : timer_ + engine().unscaledDeltaTime();
}

void GameController::StepInit() {
  if (TacticsHelpManager* help = TacticsHelpManager::Instance(); help && objTactics) {
    engine().Instantiate(objTactics, help->gameObject());
  }
  if (screens::SceneFade* fade = screens::SceneFade::Instance())
    fade->StartSequence(fade->FadeIn());
  // The exchange empties openAt_ before the replay, so the moves are used once; the return skips
  // the opening presentation.
  if (openAt_) return RestoreMoves(*std::exchange(openAt_, std::nullopt));
  // Black moves first, so the person's side opens unless the computer has black.
  const bool personFirst = !isAIMode_ || isPrevious_;
  SS6TurnEffect* first = personFirst ? effectPlayer.get() : effectAI.get();
  if (first) mngAnim_->Enqueue(first->EffectOn());
  if (boardController) mngAnim_->Enqueue(boardController->InitStoneAnimation());
  if (isAIMode_ && effectSituation) mngAnim_->Enqueue(effectSituation->SetSituation(0));
  if (textStart) mngAnim_->Enqueue(textStart->Display());
  DisplayCounts();
  state_ = State::ANIME;
  mngAnim_->StartPlay();
}

void GameController::StepStart() {
  if (IsComputerTurn()) {
    if (iconThink) iconThink->BeginThink();
    // Black's four legal first moves are equivalent by symmetry, so one is drawn at random without
    // a search. OnBoardTouch sets the next state itself, hence the return right after it.
    static constexpr Position OPENINGS[4] = {{4, 5}, {5, 4}, {3, 2}, {2, 3}};
    const Position opening = OPENINGS[engine().random().Range(0, 4)];
    OnBoardTouch(opening.row, opening.col);
    return;
  }
  ShowMobility();
  state_ = State::ACTIVE;
  // If a dialog is open the board stays blocked; SetFilter(false) unblocks it later, because the
  // state is already ACTIVE.
  if (!DialogOpen()) SetBoardBlocked(false);
}

void GameController::StepAnime() {
  if (mngAnim_->IsWaiting() || mngAnim_->IsAnimating()) return;
  // Tested before the turn, or a finished match would become ACTIVE again.
  if (match_->isFinished) {
    state_ = State::END;
    return;
  }
  // Every move adds a disc, so 2-2 exists only before the first move; after it the count is 4-1.
  if (match_->countBlack == 2 && match_->countWhite == 2) {
    state_ = State::START;
    return;
  }
  if (!IsComputerTurn()) {
    state_ = State::ACTIVE;
    if (!DialogOpen()) SetBoardBlocked(false);
    ShowMobility();
    return;
  }
  if (iconThink) iconThink->BeginThink();
  // ACTIVE releases the coroutine waiting in PlayWhenStill. The board is deliberately not
  // unblocked on this path.
  state_ = State::ACTIVE;
}

void GameController::StepEnd() {
  if (services::SoundManager* sound = services::SoundManager::Instance()) sound->StopBGM();
  // Leaving END at once makes this step run a single time, so the result scene is not loaded again
  // on the next frame.
  state_ = State::NONE;
  if (bothSides_) return;
  engine().LoadScene(screens::scene::RESULT, platform::LoadMode::Additive);
  SetFilter(true);
}

void GameController::OnBoardTouch(int row, int col) {
  if (!match_ || match_->isFinished || !Position(row, col).IsOnBoard()) return;
  const auto began = std::chrono::steady_clock::now();
  const double beganCpu = ThreadCpuMicros();
  // 1. Occupied squares and squares without flips are ignored.
  if (!match_->AcceptableFlips(row, col)) return;
  // Both are read now because DecideNextTurn below can hand the turn to the other side.
  const bool mover = match_->isBlackTurn;
  const bool moverIsComputer = IsComputerTurn();
  platform::Log::Info(std::string("GameController: ") + (mover ? "black " : "white ") +
                      SquareName({row, col}));
  // Each square takes two characters, so moves_.size() / 2 is the number of moves played;
  // AfterComputerMove relies on this move being included.
  moves_ += SquareName({row, col});

  // 2-3. Marks off, thinking mark off, the mover's turn mark off.
  if (boardController) boardController->ClearMobilityEffect();
  if (iconThink && iconThink->IsThinking()) iconThink->EndThink();
  EnqueueTurnEffect(false);

  // 4, 7, 9. Tactics before the move, the move on the board, the line
  // indices and stable discs, tactics after the move.
  const std::optional<tactics::MoveTactics> move = tactics_->PlayMove(row, col, false);
  // 5-6. Disc placement and the flip wave.
  if (boardController) {
    mngAnim_->Enqueue(boardController->PutStoneAnimation(row, col, mover, true));
    mngAnim_->Enqueue(boardController->FlipStoneAnimationWithEffect(row, col, move->flips, mover));
  }
  // Both searches follow every move, whoever made it, and must do so before the evaluation and the
  // next search below use their boards.
  if (aiSearch_) aiSearch_->PutStone(row, col);
  if (otherSearch_) otherSearch_->PutStone(row, col);
  // 8. The counters change at once.
  DisplayCounts();
  // 10. One cut-in, chosen by the screen's priorities.
  if (!move->candidates.empty()) {
    CutInPriorityComponent* priority = object().GetComponent<CutInPriorityComponent>();
    const tactics::CutInInfo info =
        priority ? priority->SelectCutInByPriority(move->candidates) : move->candidates.front();
    QueueCutIn(row, col, info);
  }
  // 11. Stable-disc marks.
  QueueFixStones(move->fixStones);
  // 12. Situation and late-game music after a computer move.
  if (moverIsComputer) AfterComputerMove();
  // 13-14. Next turn, pass or end; the next mover's turn mark on.
  DecideNextTurn();
  // Kept after the turn is decided, so that the match is stored with its next mover, pass or end
  // settled.
  KeepMatch();
  EnqueueTurnEffect(true);
  // 15. Play the queue; the board stays blocked until it has drained.
  state_ = State::ANIME;
  SetBoardBlocked(true);
  mngAnim_->StartPlay();
  // 16. The result at once, or the computer's next move.
  if (match_->isFinished) {
    // The result is written while the last animations still play, so it is ready before StepEnd
    // loads the result scene.
    OnFinished();
  } else if (IsComputerTurn()) {
    // Reset before the choice starts: the search overlaps the animations, and the wait is counted
    // separately from ACTIVE, or from here at the quick pace.
    timer_ = 0;
    StartComputerMove();
  }
  const double micros =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
  const double cpuMicros = ThreadCpuMicros() - beganCpu;
  touchTiming_.lastMicros = micros;
  if (micros > touchTiming_.maxMicros) touchTiming_.maxMicros = micros;
  if (cpuMicros > touchTiming_.maxCpuMicros) touchTiming_.maxCpuMicros = cpuMicros;
  ++touchTiming_.moves;
}

void GameController::QueueCutIn(int row, int col, const tactics::CutInInfo& info) {
  // With effects off the tactic still reaches the list, only without an animation.
  if (Option().IsEffectOff() || !boardController) {
    if (TacticsListComponent* list = TacticsListComponent::Instance())
      list->Add(info.tactics, info.edge);
    return;
  }
  if (info.isLarge) {
    mngAnim_->Enqueue(boardController->CutInLargeAnimation(info));
  } else {
    mngAnim_->Enqueue(boardController->CutInSmallAnimation(row, col, info));
  }
}

void GameController::QueueFixStones(const OptionalPositions& fixStones) {
  if (!fixStones || !boardController) return;
  PositionList black;
  PositionList white;
  // The stable discs can be of either colour, so each is sorted by the stone now on the board.
  // Three black and no white ones give a black list of three and nullopt for white.
  for (Position p : *fixStones) {
    if (match_->reversi.GetStone(p.row, p.col) == Stone::BLACK) {
      black.push_back(p);
    } else {
      white.push_back(p);
    }
  }
  const OptionalPositions fixBlack = black.empty() ? std::nullopt : OptionalPositions(black);
  const OptionalPositions fixWhite = white.empty() ? std::nullopt : OptionalPositions(white);
  mngAnim_->Enqueue(boardController->FixStoneAnimation(fixBlack, fixWhite));
}

void GameController::AfterComputerMove() {
  ++computerMoves_;
  if (!aiSearch_) return;
  // Levels 1 to 3 choose their square without running aiSearch_, so its evaluation has to be
  // computed here; from level 4 the value left by the search is used.
  if (aiLevel_ <= 3) aiSearch_->ExecuteEvaluateFunction();
  float evaluation = aiSearch_->GetEvaluateValue();
  // Both sides: the situation stays white's view, as against the computer.
  if (bothSides_ && aiSearch_->GetAITurnIsBlack()) evaluation = -evaluation;
  if (effectSituation) mngAnim_->Enqueue(effectSituation->SetSituation(evaluation));
  // The move is already in moves_: after "f5d6" the stored number is 2.
  situations_.emplace_back(moves_.size() / 2, evaluation);
  // The music is chosen once, at the first computer move with a turn count of 41 or more, and
  // later evaluations do not change it.
  if (!isBGMChanged_ && GetTurnCount() > LATE_GAME_TURN) {
    lateGameMusic_ = LateGameMusic(evaluation);
    if (services::SoundManager* sound = services::SoundManager::Instance())
      sound->FadeBGM(lateGameMusic_);
    isBGMChanged_ = true;
  }
}

int GameController::LateGameMusic(float evaluation) {
  // Both comparisons are strict, so exactly 20 or -20 gives 1.
  if (evaluation > LATE_GAME_EVAL) return 2;
  if (evaluation < -LATE_GAME_EVAL) return 3;
  return 1;
}

void GameController::DecideNextTurn() {
  switch (match_->DecideNextTurn()) {
    case MoveOutcome::PASS:
      // The mover moves again: the other side's turn is skipped.
      if (textPass) mngAnim_->Enqueue(textPass->Display(SkippedSide()));
      break;
    case MoveOutcome::FINISHED:
      if (textEnd) mngAnim_->Enqueue(textEnd->Display(END_PANEL_DELAY));
      break;
    case MoveOutcome::NEXT_TURN:
    case MoveOutcome::IGNORED:
      break;
  }
}

void GameController::StartComputerMove() {
  // Must come before the level tests, because it swaps aiLevel_ along with the search. With black
  // at level 1 and white at 6, black's turn has to see 1 and take RandomPut.
  SelectMoverSearch();
  if (aiLevel_ >= 4) {
    StartSequence(AIMove());
  } else if (aiLevel_ >= 2) {
    StartSequence(MonteCarlo());
  } else {
    StartSequence(RandomPut());
  }
}

void GameController::OnFinished() {
  platform::Log::Info("GameController: the match is over, black " +
                      std::to_string(match_->countBlack) + ", white " +
                      std::to_string(match_->countWhite));
  if (bothSides_) return;
  // Written before the records are counted, since CountResult takes its outcome from Result().
  Result().Write(match_->GetFinalCounts());
  Result().assisted = match_->assisted;
  KeepInLibrary();
  if (!isAIMode_) return;
  Records().CountResult(aiLevel_, Result().result);
  SaveRecords();
}

void GameController::SaveRecords() {
  data::SaveManager& files = holders::SaveHolder::Require().files();
  ThreadManagerComponent* worker = threadManager_.get();
  if (!worker) {
    files.SaveRecordData(Records().data);
    return;
  }
  // The durable write (file and folder flushed to the disk) takes tens of
  // milliseconds, too long for the frame of the last move: it runs on the
  // worker, which has nothing else to do once the match is over.
  recordsSaved_ = std::make_shared<std::atomic<bool>>(false);
  // The job holds its own copy of the records and a share of the flag, so it does not touch the
  // controller's members. The flag is set after the write, which lets OnDestroy tell a finished
  // write from a dropped one.
  worker->RequestWork([&files, records = Records().data, saved = recordsSaved_] {
    files.SaveRecordData(records);
    saved->store(true);
    // A job has to return a square; this one is off the board and stands for no move.
    return Position{0, -1};
  });
}

void GameController::OnDestroy() {
  // The worker may still read the search board: stop it before the match goes.
  if (ThreadManagerComponent* worker = threadManager_.get()) worker->Stop();
  // Ends any move coroutine still waiting, so it cannot play into a match that is being left.
  StopAllSequences();
  KeepMatch(true);
  // A records write still queued when the worker stopped is done here.
  if (recordsSaved_ && !recordsSaved_->load())
    holders::SaveHolder::Require().files().SaveRecordData(Records().data);
  FinishKeeping();
}

bool GameController::SetFlipGuide(int row, int col) {
  // A guide already shown has to be cleared with ClearFlipGuide before another square is accepted.
  if (isOnGuide_ || !AcceptsPersonMove()) return false;
  const OptionalPositions flips = match_->AcceptableFlips(row, col);
  if (!flips) return false;
  if (!Option().IsEffectOff() && boardController) {
    boardController->SetFlipGuide(*flips, match_->isBlackTurn);
    isOnGuide_ = true;
  }
  // True means the square is a legal move, even when effects are off and no guide was drawn.
  return true;
}

void GameController::ClearFlipGuide() {
  if (!isOnGuide_) return;
  if (boardController) boardController->ClearFlipGuide();
  isOnGuide_ = false;
}

void GameController::SetFilter(bool isOn) {
  if (isOn) {
    SetBoardBlocked(true);
  } else if (AcceptsPersonMove()) {
    SetBoardBlocked(false);
  }
  if (stopButton) stopButton->SetActive(!isOn);
  if (optionButton) optionButton->SetActive(!isOn);
  if (TacticsHelpManager* help = TacticsHelpManager::Instance()) help->IgnoreRaycaster(isOn);
}

void GameController::SetBoardBlocked(bool blocked) {
  if (boardFilter) boardFilter->SetActive(blocked);
}

int GameController::GetStoneCount(bool isBlack) const {
  // Before the match is built, each side reports the two discs of the starting position.
  if (!match_) return 2;
  return isBlack ? match_->countBlack : match_->countWhite;
}

int GameController::GetTurnCount() const { return match_ ? match_->GetTurnCount() : 0; }
bool GameController::IsPlayerTurn() const { return GetTurn() == Turn::Player; }

bool GameController::AcceptsPersonMove() const {
  // match_ is tested first because IsComputerTurn may dereference it.
  return match_ && state_ == State::ACTIVE && !match_->isFinished && !IsComputerTurn();
}

bool GameController::IsIdle() const {
  if (state_ == State::NONE) return true;
  return AcceptsPersonMove() && !DialogOpen();
}

void GameController::DisplayCounts() {
  // The person's counter shows black in a match without the computer, and when both sides are the
  // computer's, as isPrevious_ is true then.
  const bool playerIsBlack = !isAIMode_ || isPrevious_;
  const int black = GetStoneCount(true);
  const int white = GetStoneCount(false);
  if (countPlayer) countPlayer->DisplayFillZero(playerIsBlack ? black : white);
  if (countAI) countAI->DisplayFillZero(playerIsBlack ? white : black);
}

void GameController::ShowMobility() {
  if (!boardController) return;
  boardController->SetMobilityEffect(match_->reversi.GetMobilityPositions(match_->isBlackTurn));
}

SS6TurnEffect* GameController::TurnEffectOfMover() const {
  return match_->turn != Turn::Player ? effectAI.get() : effectPlayer.get();
}

void GameController::EnqueueTurnEffect(bool on) {
  // The mover is looked up at the time of the call, so OnBoardTouch switches the mark off before
  // DecideNextTurn and on after it.
  SS6TurnEffect* effect = TurnEffectOfMover();
  if (!effect) return;
  mngAnim_->Enqueue(on ? effect->EffectOn() : effect->EffectOff());
}

bool GameController::OptionDialogOpen() const { return OptionManager::Instance() != nullptr; }
bool GameController::StopDialogOpen() const { return StopManager::Instance() != nullptr; }
Passer GameController::SkippedSide() const {
  // After a pass the turn is still the mover's, so the skipped side is the opposite one: black to
  // move means white was skipped.
  if (!isAIMode_) return match_->isBlackTurn ? Passer::WHITE : Passer::BLACK;
  return match_->turn == Turn::CPU ? Passer::PERSON : Passer::COMPUTER;
}

bool GameController::DialogOpen() const { return OptionDialogOpen() || StopDialogOpen(); }

}  // namespace reversi::game
