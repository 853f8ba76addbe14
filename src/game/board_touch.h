#pragma once
// One square's touch handling and legal-move mark. A press on a legal square
// shows the flip guide; the release on the same square plays the move;
// sliding off cancels the guide.
#include "platform/engine.h"

namespace reversi::game {

class GameController;

class BoardTouch : public platform::Component {
 public:
  static constexpr const char* MARK_NAME = "eff_mobility";

  platform::Template mobilityEffect;
  platform::Handle<GameController> gameController;
  int row = 0;
  int col = 0;

  bool IsMobility() const { return isMobility_; }
  void SetIsMobility(bool on) { isMobility_ = on; }
  bool isEffectOn() const { return isEffectOn_; }
  bool isGuideFlipStone() const { return isGuideFlipStone_; }

  // Creates or removes the legal-move mark (created only with hints on).
  void MobilityEffectOn(bool isOn);

  void Awake() override;
  void OnPointerOver(const platform::PointerEvent& e) override;
  void OnPointerExit(const platform::PointerEvent& e) override;

 private:
  bool isMobility_ = false;
  bool isEffectOn_ = false;
  bool isGuideFlipStone_ = false;
};

}  // namespace reversi::game
