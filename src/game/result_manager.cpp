/*
 * Fills the result dialog from the finished match and plays its animations. ResultManager::Start
 * reads the shared result once, starts the headline, then sets names, sound, counts, points and
 * layout; DisplayIcons runs earlier, while the dialog is being built. SS6ControllerResult drives
 * one animated part, and its isStartFrame_ flag keeps Awake from hiding a part that has already
 * been told to show. When the headline's animation ends, it may set off the confetti parts one
 * after another.
 */
#include "game/result_manager.h"

#include <string>

#include "game/game_controller.h"
#include "game/holders.h"
#include "game/information_panels.h"
#include "game/name_labels.h"
#include "game/option_manager.h"
#include "game/ss6_counter.h"
#include "layout/kit.h"
#include "services/sound_manager.h"
#include "services/texts.h"

namespace reversi::game {

using data::ResultData;

// Looked up on first need rather than in Awake, because DisplayIcon can run before the awakening.
platform::AnimationRoot* SS6ControllerResult::Root() {
  if (!root_) root_ = object().GetComponentInChildren<platform::AnimationRoot>(true);
  return root_.get();
}

void SS6ControllerResult::Awake() {
  if (platform::AnimationRoot* root = Root(); root && isStartFrame_) root->Hide(true);
  isStartFrame_ = false;
}

void SS6ControllerResult::ResultAnimationPlay() {
  isStartFrame_ = false;
  platform::AnimationRoot* root = Root();
  if (!root) return;
  root->Hide(false);
  isAnimating_ = true;
  root->onPlayEnd = [this](platform::AnimationRoot& r) {
    r.onPlayEnd = nullptr;
    const ResultData& result = Result();
    // Confetti falls for a match between two people whatever the verdict, and against the computer
    // for a win or a draw.
    if (!confetti.empty() &&
        (!Setting().IsAIMode() || result.result != ResultData::Verdict::LOSE)) {
      StartSequence(Confetti());
    }
    isAnimating_ = false;
  };
  // If the animation does not start, the flag is cleared here, because otherwise only the end
  // handler clears it.
  if (!root->Play(IN)) isAnimating_ = false;
}

platform::Sequence SS6ControllerResult::Confetti() {
  for (auto& part : confetti) {
    if (SS6ControllerResult* c = part.get()) c->ThrowConfetti();
    // The pause spreads the parts out: the first starts at once, the second after 0.1 s, the third
    // after 0.2 s.
    co_await platform::Seconds(0.1);
  }
}

void SS6ControllerResult::ThrowConfetti() {
  isStartFrame_ = false;
  if (platform::AnimationRoot* root = Root()) {
    root->Hide(false);
    isAnimating_ = true;
    root->Play(REPEAT, 0);
  }
}

void SS6ControllerResult::DisplayIcon() {
  isStartFrame_ = false;
  if (platform::AnimationRoot* root = Root()) root->Hide(false);
}

void ResultManager::Start() {
  const ResultData& result = Result();
  if (result.result == ResultData::Verdict::DRAW) {
    if (draw) draw->ResultAnimationPlay();
  } else if (win) {
    win->ResultAnimationPlay();
  }
  SetUpNames();
  const int se = result.result == ResultData::Verdict::LOSE  ? services::SoundManager::LOSE
                 : result.result == ResultData::Verdict::WIN ? services::SoundManager::WIN
                                                             : services::SoundManager::DRAW;
  if (services::SoundManager* sound = services::SoundManager::Instance())
    sound->PlaySE(se, {0, 0, 0});
  if (textWin) textWin->DisplayFillZero(result.countWin);
  if (textLos) textLos->DisplayFillZero(result.countLose);
  SetUpPoints();
  // The same condition as in SetUpPoints, so the register button shows just when points were
  // added. Keep the two in step.
  const bool earnsPoints = result.result == ResultData::Verdict::WIN && !result.assisted;
  if (registButton) registButton->SetActive(earnsPoints);
  if (!earnsPoints) CloseRegisterGap();
  SetUpEmpties();
  // Run once by hand so that the right language's objects are set as soon as Start is done.
  Update();
  // Developer log: scripts wait for it before they touch the dialog.
  platform::Log::Info("ResultManager: the result is shown");
}

// Large and small icons have opposite colours: a win by black shows iconLB and iconSW. Any other
// value of stoneWin shows iconLW and iconSB.
void ResultManager::DisplayIcons() {
  const bool blackWon = Result().stoneWin == Stone::BLACK;
  if (SS6ControllerResult* large = blackWon ? iconLB.get() : iconLW.get()) large->DisplayIcon();
  if (SS6ControllerResult* small = blackWon ? iconSW.get() : iconSB.get()) small->DisplayIcon();
}

// Against the computer, a draw takes the same branch as a win and puts the person in the winner's
// place. Between two people LOSE means that player 1 won, so the indices swap. The level is passed
// from zero: AILevel 3 becomes 2.
void ResultManager::SetUpNames() {
  const bool ai = Setting().IsAIMode();
  const int level = Setting().AILevel() - 1;
  const bool lost = Result().result == ResultData::Verdict::LOSE;
  SS6TextName* winner = nameWin.get();
  SS6TextName* loser = nameLos.get();
  if (!winner || !loser) return;
  if (ai) {
    if (lost) {
      winner->SetTextAI(level);
      loser->SetTextPlayer(-1);
    } else {
      winner->SetTextPlayer(-1);
      loser->SetTextAI(level);
    }
  } else {
    winner->SetTextPlayer(lost ? 1 : 0);
    loser->SetTextPlayer(lost ? 0 : 1);
  }
}

// Adds the points, saves them and only then builds the total's text, so the text includes the
// gain. isRegisted goes back to false because the new total has not been registered yet. Each call
// on an unassisted win adds points again, so it must run once per result.
void ResultManager::SetUpPoints() {
  const int level = Setting().AILevel() - 1;
  holders::PointHolder& points = Point();
  std::string gained = "0";
  if (Result().result == ResultData::Verdict::WIN && !Result().assisted) {
    points.isRegisted = false;
    points.AddPoint(level);
    holders::SaveHolder::Require().SavePointData();
    gained = std::to_string(points.aiPoints[static_cast<size_t>(level)]);
  } else if (textTotalPoint) {
    textTotalPoint->Display(points.point);
  }
  const std::string total = std::to_string(points.point);
  const services::Wording& get = services::Texts("game.points.get");
  const services::Wording& current = services::Texts("game.points.current");
  if (getPointJp) getPointJp->text = get.jp + gained;
  if (currentPointJp) currentPointJp->text = current.jp + total;
  if (getPointEn) getPointEn->text = get.en + gained;
  if (currentPointEn) currentPointEn->text = current.en + total;
}

void ResultManager::SetUpEmpties() {
  const ResultData& result = Result();
  const GameController* game = GameController::Instance();
  const Match* match = game ? game->GetMatch() : nullptr;
  // The counts credit a wipe-out's empty squares to the winner: say so.
  const bool credited =
      match && result.countWin + result.countLose != match->countBlack + match->countWhite;
  const std::string score = std::to_string(result.countWin) +
                            services::Texts("game.score.dash").jp +
                            std::to_string(result.countLose);
  const services::Wording& empties = services::Texts("game.empties");
  if (emptiesJp) emptiesJp->text = credited ? score + empties.jp : "";
  if (emptiesEn) emptiesEn->text = credited ? score + empties.en : "";
}

// Takes the register row out of the plate and shifts the plate by half of it, so that one edge
// stays in place if it is sized about its centre: a row of 100 means 100 less height and a shift
// of 50. The change is relative, so a second call would shrink the plate again.
void ResultManager::CloseRegisterGap() {
  platform::GameObject* plate = panel.get();
  auto* image = plate ? plate->GetComponent<platform::Image>() : nullptr;
  if (!image) return;
  const float row = layout::ThemeNumber("gameScreen.result.registerRow");
  image->size.y -= row;
  plate->localPosition.y += row / 2;
}

// Sets absolute values, with 0 as the resting height, so repeating a call with the same argument
// changes nothing.
void ResultManager::ShowBoard(bool show) {
  showsBoard_ = show;
  // Low enough for the whole board to show.
  object().localPosition.y = show ? layout::ThemeNumber("gameScreen.result.lowered") : 0;
  if (platform::GameObject* d = dim.get())
    if (auto* image = d->GetComponent<platform::Image>()) image->enabled = !show;
  // The "game over" band lies over the board.
  if (GameController* game = GameController::Instance(); game && game->textEnd)
    game->textEnd->object().SetActive(!show);
}

// Checked every frame, so a change of language shows while the dialog is open.
void ResultManager::Update() { ShowLanguage(jpObjects, enObjects); }

}  // namespace reversi::game
