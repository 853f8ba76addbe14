/*
 * Latches isPlayed_ first and tests IsAlive only on later updates, so an effect not yet started is
 * kept.
 */
#include "game/suicide_effect.h"

namespace reversi::game {

void SuicideEffect::Update() {
  platform::ParticleSystem* particle = particle_.get();
  if (!particle) return;
  if (!isPlayed_) {
    isPlayed_ = particle->isPlaying();
    return;
  }
  if (!particle->IsAlive(true)) object().Destroy();
}

}  // namespace reversi::game
