#pragma once
// Who is ahead in a match against the computer, seen from the person: a
// "winning" or "losing" effect chosen from the computer's evaluation after
// each of its moves. With effects off the state is still followed, on the
// hidden root, so that turning effects on shows the running effect at once.
#include "services/singleton.h"
#include "platform/anim2d.h"
#include "platform/object.h"

namespace reversi::game {

class SS6Situation : public services::SingletonComponent<SS6Situation> {
 public:
  static constexpr int LOSE = 0;
  static constexpr int WIN = 1;
  enum class Situation { EVEN = 0, LOSE = 1, WIN = 2 };

  float upperEval = 25.0f;  // above: the person is losing
  float lowerEval = -25.0f;  // below: the person is winning

  void Awake() override { root_ = object().GetComponentInChildren<platform::AnimationRoot>(true); }
  void Start() override;
  platform::Sequence SetSituation(float evaluation);
  void SetSituationHide(float evaluation);
  void SetHide(bool hide);
  Situation situation() const { return situation_; }
  platform::AnimationRoot* root() const { return root_.get(); }

 private:
  Situation StateOf(float evaluation) const;
  void StartEffect(bool isWin);
  void EndEffect(bool isWon);
  platform::Handle<platform::AnimationRoot> root_;
  Situation situation_ = Situation::EVEN;
  bool isAnimating_ = false;
};

}  // namespace reversi::game
