#pragma once
// The cut-ins that name a recognised tactic: the small one beside the move
// square and the large one over the board. Each cut-in number n stands for
// animation 2n (coming in) and 2n + 1 (going out) of the object's root. The
// screen has a Japanese and an English object of each; an object is hidden
// except while its Display runs in the language it belongs to.
#include "platform/anim2d.h"
#include "platform/object.h"
#include "tactics/tactics_types.h"

namespace reversi::game {

class SS6CutIn : public platform::Component {
 public:
  bool isJp = false;

  void Awake() override;
  void Update() override;
  platform::Sequence Display(tactics::Tactics tactics, tactics::Edge edge);
  void AnimationEnd() { isAnimating_ = false; }
  bool isForceHide() const { return isForceHide_; }
  bool isAnimating() const { return isAnimating_; }
  platform::AnimationRoot* root() const { return cutin_.get(); }
  virtual int CutInID(tactics::Tactics tactics, tactics::Edge edge) const = 0;

 private:
  platform::Handle<platform::AnimationRoot> cutin_;
  bool isStartFrame_ = true;
  bool isAnimating_ = false;
  bool isForceHide_ = false;
};

class SS6CutInSmall : public SS6CutIn {
 public:
  // The small cut-in layer's units are half the layout heights' units.
  static constexpr float LAYER_SCALE = 0.5f;
  static int GetCutInID(tactics::Tactics tactics, tactics::Edge edge);
  int CutInID(tactics::Tactics tactics, tactics::Edge edge) const override {
    return GetCutInID(tactics, edge);
  }
  // Half the width of the badge that names the tactic (its plate in the
  // animation data), 0 when the data has none.
  float BadgeHalfWidth(tactics::Tactics tactics, tactics::Edge edge) const;
};

class SS6CutInLarge : public SS6CutIn {
 public:
  // Also logs "Tactics: {0}, Edge: {1}".
  static int GetCutInID(tactics::Tactics tactics, tactics::Edge edge);
  int CutInID(tactics::Tactics tactics, tactics::Edge edge) const override {
    return GetCutInID(tactics, edge);
  }
};

}  // namespace reversi::game
