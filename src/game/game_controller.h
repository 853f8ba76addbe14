#pragma once
// The match controller of the game screen: owns the match (board, turn,
// counts), the tactics recognition around each move and, against the
// computer, the computer player; drives everything the person sees through
// the animation queue. OnBoardTouch is the single road of every move.
//
// The board takes a person's touches only while the controller is ACTIVE on
// a person's turn: it is blocked while the queue plays and for the whole of
// the computer's turn, also when a dialog closes meanwhile, so that two runs
// of the queue never interleave and no touch changes the search board while
// the worker reads it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ai/search.h"
#include "game/information_panels.h"
#include "platform/engine.h"
#include "rules/match.h"
#include "screens/covered_screen.h"
#include "services/animation_manager.h"
#include "services/singleton.h"
#include "tactics/tactics_session.h"

namespace reversi::game {

class BoardController;
class SS6TurnEffect;
class SS6InformationStart;
class SS6InformationPass;
class SS6InformationEnd;
class SS6InformationThink;
class SS6Counter;
class SS6Situation;
class ThreadManagerComponent;

// How long the controller's own work on a move took, by the wall clock and
// in the frame loop's processor time (a measurement for the frame budget,
// never a timer of the game).
struct TouchTiming {
  double lastMicros = 0;
  double maxMicros = 0;
  double maxCpuMicros = 0;
  int moves = 0;
};

class GameController : public services::SingletonComponent<GameController>,
                       public screens::CoveredScreen {
 public:
  enum class State : std::int32_t { INIT = 0, START = 1, ACTIVE = 2, ANIME = 3, END = 4, NONE = 5 };

  static constexpr const char* WEIGHT_FILE = "Book/test";
  static constexpr const char* THREAD_MANAGER = "ThreadManager";
  static constexpr double CPU_WAIT_SECONDS = 1.0;
  static constexpr float END_PANEL_DELAY = 2.0f;
  static constexpr int LATE_GAME_TURN = 40;
  static constexpr float LATE_GAME_EVAL = 20.0f;

  // ---- objects of the game screen, set when the screen is built
  platform::Handle<BoardController> boardController;
  platform::Handle<platform::GameObject> boardFilter;
  platform::Handle<SS6TurnEffect> effectAI;
  platform::Handle<SS6TurnEffect> effectPlayer;
  platform::Handle<SS6InformationStart> textStart;
  platform::Handle<SS6InformationPass> textPass;
  platform::Handle<SS6InformationEnd> textEnd;
  platform::Handle<SS6Counter> countAI;
  platform::Handle<SS6Counter> countPlayer;
  platform::Handle<SS6InformationThink> iconThink;
  platform::Handle<SS6Situation> effectSituation;
  platform::Handle<platform::GameObject> stopButton;
  platform::Handle<platform::GameObject> optionButton;
  platform::Template objTactics;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  Kind CoveredKind() const override { return Kind::GAME; }
  void UncoverFilter() override { SetFilter(false); }

  void OnBoardTouch(int row, int col);
  bool SetFlipGuide(int row, int col);
  void ClearFlipGuide();
  void SetFilter(bool isOn);
  int GetStoneCount(bool isBlack) const;
  int GetTurnCount() const;
  bool IsPlayerTurn() const;

  // A person may move now: ACTIVE, the game not over, not the computer's turn.
  bool AcceptsPersonMove() const;
  // The board is still and waits for a person, or the game is over and the
  // result screen has been loaded.
  bool IsIdle() const;

  // Both sides played by the computer (a demonstration, the developer's
  // matches): black at one level, white at another, each move played
  // `waitSeconds` after the board is still. The match ends without the result
  // dialog, and neither the records nor the points change. Call before Start.
  void PlayBothSides(int blackLevel, int whiteLevel, double waitSeconds = CPU_WAIT_SECONDS);
  bool PlaysBothSides() const { return bothSides_; }

  State state() const { return state_; }
  bool IsFinished() const { return match_ && match_->isFinished; }
  bool IsBlackTurn() const { return match_ && match_->isBlackTurn; }
  Turn GetTurn() const { return match_ ? match_->turn : Turn::Player; }
  bool IsAIMode() const { return isAIMode_; }
  bool IsBGMChanged() const { return isBGMChanged_; }
  // The late-game music for the computer's evaluation: 2 when it is ahead
  // by more than LATE_GAME_EVAL, 3 when behind by more, else 1.
  static int LateGameMusic(float evaluation);
  int lateGameMusic() const { return lateGameMusic_; }
  const Match* GetMatch() const { return match_.get(); }
  const ai::AISearch* GetAISearch() const { return aiSearch_.get(); }
  const TouchTiming& touchTiming() const { return touchTiming_; }
  double timer() const { return timer_; }
  int computerMoves() const { return computerMoves_; }
  // The moves played so far, as "f5d6c3" (passes implied).
  const std::string& moves() const { return moves_; }
  // Keeps the match in the games library, once: a finished match on the
  // worker, a match being left at once; nothing for a match without a move.
  void KeepInLibrary();

  // ---- take-back and a match opened at its moves (match_rewind.cpp)
  // A take-back would act now: the board still, no dialog but the result,
  // and a person's earlier turn to go back to.
  bool CanTakeBack() const;
  // Back to the person's previous turn; against the computer its search is
  // aborted and joined first. False when nothing was taken back.
  bool TakeBack();
  // Opens the match at these moves instead of the opening (before Start).
  void OpenAt(std::string moves, bool assisted);
  bool IsAssisted() const { return match_ && match_->assisted; }
  void SetAssisted() {
    if (match_) match_->assisted = true;
  }

 private:
  void BuildMatch();
  void StepInit();
  void AdvanceComputerWait();
  void StepStart();
  void StepAnime();
  void StepEnd();
  void DecideNextTurn();
  void QueueCutIn(int row, int col, const tactics::CutInInfo& info);
  void QueueFixStones(const OptionalPositions& fixStones);
  void AfterComputerMove();
  void StartComputerMove();
  void OnFinished();
  void SaveRecords();
  void FinishKeeping();  // a library write the stopped worker dropped is done here
  void DisplayCounts();
  void ShowMobility();
  void EnqueueTurnEffect(bool on);
  SS6TurnEffect* TurnEffectOfMover() const;
  bool OptionDialogOpen() const;
  bool StopDialogOpen() const;
  bool DialogOpen() const;
  Passer SkippedSide() const;  // after a pass
  void SetBoardBlocked(bool blocked);
  platform::Sequence RandomPut();
  platform::Sequence MonteCarlo();
  platform::Sequence AIMove();
  platform::Sequence PlayWhenStill(Position square);
  platform::Sequence WaitForJob();
  bool IsLegal(Position square) const;
  bool IsComputerTurn() const { return bothSides_ || match_->turn == Turn::CPU; }
  void SelectMoverSearch();
  Position RandomMove();
  void RestoreMoves(const std::string& moves);
  // match_keeper.cpp: the set-up prepared for this screen; the match kept
  // in its file (on the worker unless `now`).
  void TakePreparedOpening();
  void KeepMatch(bool now = false);
  void RestoreSituation();
  void RestoreTurnEffects();
  void ReopenAfterEnd();

  std::unique_ptr<Match> match_;
  std::unique_ptr<tactics::TacticsSession> tactics_;
  std::unique_ptr<ai::AISearch> aiSearch_;
  platform::Handle<ThreadManagerComponent> threadManager_;
  platform::Handle<services::AnimationManager> mngAnim_;
  State state_ = State::INIT;
  bool isAIMode_ = false;
  bool isPrevious_ = true;
  int aiLevel_ = 1;
  bool isOnGuide_ = false;
  bool isBGMChanged_ = false;
  int lateGameMusic_ = 0;  // 0 until chosen
  std::mt19937 random_;    // the playouts' generator
  double timer_ = 0;
  int computerMoves_ = 0;
  std::string moves_;
  TouchTiming touchTiming_;
  // Both sides: the other colour's search and level, swapped in on its turn.
  bool bothSides_ = false;
  int otherLevel_ = 1;
  double cpuWaitSeconds_ = CPU_WAIT_SECONDS;
  std::unique_ptr<ai::AISearch> otherSearch_;
  // The situation shown after each computer move: (moves played, evaluation).
  std::vector<std::pair<std::size_t, float>> situations_;
  std::optional<std::string> openAt_;  // the moves to open at, until the first frame
  bool openAssisted_ = false;
  std::shared_ptr<std::atomic<bool>>
      recordsSaved_;  // set by the worker once the records are on the disk
  struct LibraryWrite;
  std::shared_ptr<LibraryWrite> libraryWrite_;  // the match's games-library write, once asked for
};

}  // namespace reversi::game
