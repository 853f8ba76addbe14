#pragma once
// Who is ahead in a match against the computer, seen from the person: a
// "winning" or "losing" badge beside the person's panel, chosen from the
// computer's evaluation after each of its moves, in the language of the
// options. With effects off the state is still followed, hidden, so that
// turning effects on shows the running badge at once.
#include "platform/anim2d.h"
#include "platform/object.h"
#include "services/singleton.h"

namespace reversi::game {

class SS6Situation : public services::SingletonComponent<SS6Situation> {
 public:
  static constexpr int LOSE = 0;
  static constexpr int WIN = 1;
  enum class Standing { EVEN = 0, LOSE = 1, WIN = 2 };

  float upperEval = 25.0f;   // above: the person is losing
  float lowerEval = -25.0f;  // below: the person is winning
  // The badge in each language; both play, the one of the language shows.
  platform::Handle<platform::AnimationRoot> rootJp;
  platform::Handle<platform::AnimationRoot> rootEn;

  void Start() override;
  void Update() override;
  platform::Sequence SetSituation(float evaluation);
  void SetSituationHide(float evaluation);
  // The state at once, shown as the options say (a take-back).
  void Restore(float evaluation);
  void SetHide(bool hide);
  Standing situation() const { return situation_; }
  // The badge shown now, or null.
  platform::AnimationRoot* shownRoot() const;

 private:
  Standing StateOf(float evaluation) const;
  void StartEffect(bool isWin);
  void EndEffect(bool isWon);
  void Show(bool shown);
  Standing situation_ = Standing::EVEN;
  bool shown_ = false;
  bool isAnimating_ = false;
};

}  // namespace reversi::game
