#pragma once
// Removes a finished effect: once its particles have been seen playing, the
// object goes as soon as they (and those of its children) have stopped.
#include "platform/object.h"
#include "platform/particles.h"

namespace reversi::game {

class SuicideEffect : public platform::Component {
 public:
  void Awake() override {
    particle_ = object().GetComponentInChildren<platform::ParticleSystem>(true);
  }
  void Update() override;
  bool isPlayed() const { return isPlayed_; }

 private:
  platform::Handle<platform::ParticleSystem> particle_;
  bool isPlayed_ = false;
};

}  // namespace reversi::game
