/*
 * Shows and hides the frame and the dot together; BeginThink sets isStart_ so that a later Start
 * does not hide a running mark.
 */
#include "game/ss6_information_think.h"

namespace reversi::game {

void SS6InformationThink::BeginThink() {
  isStart_ = true;
  isThinking_ = true;
  if (auto* d = dot.get()) {
    d->Play(THINK, 0);
    d->Hide(false);
  }
  if (auto* f = frame.get()) f->Hide(false);
}

void SS6InformationThink::EndThink() {
  isThinking_ = false;
  if (auto* f = frame.get()) f->Hide(true);
  if (auto* d = dot.get()) d->Hide(true);
}

}  // namespace reversi::game
