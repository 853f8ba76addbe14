#pragma once
// The result dialog at the end of a match: the headline, the two names with
// their disc icons and counts, the points gained and the total (awarded and
// saved here on a win), confetti unless the person lost to the computer,
// the title, retry and register buttons, and a button that lowers it to
// show the final board.
#include <string>
#include <vector>

#include "platform/anim2d.h"
#include "platform/ui.h"
#include "services/singleton.h"

namespace reversi::game {

class SS6Counter;
class SS6TextName;

class SS6ControllerResult : public platform::Component {
 public:
  static constexpr int IN = 0;
  static constexpr int REPEAT = 0;
  std::vector<platform::Handle<SS6ControllerResult>> confetti;

  // Hidden from the first drawn frame unless an operation has already run
  // (the dialog shows its icons as it is built, before the awakening).
  void Awake() override;
  void ResultAnimationPlay();
  void ThrowConfetti();
  void DisplayIcon();
  bool IsAnimating() const { return isAnimating_; }
  bool IsShown() const { return root_ && root_->visible(); }

 private:
  platform::Sequence Confetti();
  platform::AnimationRoot* Root();
  platform::Handle<platform::AnimationRoot> root_;
  bool isStartFrame_ = true;
  bool isAnimating_ = false;
};

class ResultManager : public services::SingletonComponent<ResultManager> {
 public:
  platform::Handle<SS6ControllerResult> win;
  platform::Handle<SS6ControllerResult> draw;
  platform::Handle<SS6TextName> nameWin;
  platform::Handle<SS6TextName> nameLos;
  platform::Handle<SS6ControllerResult> iconLB, iconLW, iconSB, iconSW;
  platform::Handle<SS6Counter> textWin;
  platform::Handle<SS6Counter> textLos;
  platform::Handle<SS6Counter> textTotalPoint;
  std::vector<platform::Handle<platform::GameObject>> jpObjects;
  std::vector<platform::Handle<platform::GameObject>> enObjects;
  platform::Handle<platform::Text> getPointJp, currentPointJp, getPointEn, currentPointEn;
  platform::Handle<platform::GameObject> registButton;
  platform::Handle<platform::GameObject> panel;  // shortened when there is no register button
  platform::Handle<platform::GameObject> dim;    // hidden while the board is looked at
  // Shown when a wipe-out's empty squares went to the winner.
  platform::Handle<platform::Text> emptiesJp, emptiesEn;

  void Start() override;
  void Update() override;
  // The winner's large disc icon and the loser's small one; called as the
  // dialog is built, so that no other icon is ever drawn.
  void DisplayIcons();
  // Lowers the dialog to show the final board, or brings it back.
  void ShowBoard(bool show);
  bool showsBoard() const { return showsBoard_; }

 private:
  void SetUpNames();
  void SetUpPoints();
  void SetUpEmpties();
  void CloseRegisterGap();
  bool showsBoard_ = false;
};

}  // namespace reversi::game
