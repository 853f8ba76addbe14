// Animation state machine evaluation.
#include "platform/animator.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

// Runs a state machine over keyframe clips and writes the sampled values into an object and its
// children. A controller holds states and transitions, while each Animator keeps its own current
// state, time, bools and triggers. Update enters the default state if needed, takes at most one
// transition from its search, then advances time and applies the clip. Clip time keeps growing in
// the Animator; wrapping for loops happens when the clip is applied, so time 5 in a looping clip
// of length 2 samples at 1.
void AnimationClip::Apply(GameObject& o, float t) const {
  if (loop && length > 0) t = std::fmod(t, length);
  if (t > length) t = length;
  for (const Track& tr : tracks) {
    if (tr.keys.empty()) continue;
    GameObject* target = tr.path.empty() ? &o : o.FindChild(tr.path);
    if (!target) continue;
    Vec3 v = tr.keys.front().second;
    if (t >= tr.keys.back().first) {
      v = tr.keys.back().second;
    } else {
      // Keys must be in ascending time order. A time before the first key matches no pair and
      // keeps the first value set above.
      for (size_t i = 0; i + 1 < tr.keys.size(); ++i) {
        auto& [t0, v0] = tr.keys[i];
        auto& [t1, v1] = tr.keys[i + 1];
        if (t >= t0 && t <= t1) {
          // The check avoids dividing by zero when two keys share a time.
          v = Lerp(v0, v1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f);
          break;
        }
      }
    }
    switch (tr.property) {
      case Property::Position:
        target->localPosition = v;
        break;
      case Property::Euler:
        target->SetLocalEulerAngles(v);
        break;
      case Property::Scale:
        target->localScale = v;
        break;
    }
  }
  // Runs after the tracks with the wrapped or clamped time, so it can override what they wrote.
  if (sample) sample(o, t);
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  states.push_back({std::move(name), std::move(clip), 1, {}});
  return static_cast<int>(states.size()) - 1;
}

int AnimatorController::StateIndex(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// A negative from means any state. The returned reference lets the caller add conditions or an
// exit time, which is off at first.
AnimatorController::Transition& AnimatorController::AddTransition(int from, int to) {
  transitions.push_back({from, to, {}, false, 1});
  return transitions.back();
}

void Animator::Awake() {
  // Replaces the bools held so far, so values set before Awake don't count when there is a
  // controller.
  if (controller) bools_ = controller->bools;
}

// A trigger stays set until a transition uses it or it is reset, so it can wait for a later state.
void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }
void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

std::string Animator::currentState() const {
  if (!controller || state_ < 0) return "";
  return controller->states[static_cast<size_t>(state_)].name;
}

// Exit behaviours run while the old state is still current, enter behaviours once the new one is
// set with time 0. Entering the current state again runs both.
void Animator::Enter(int s) {
  if (state_ >= 0)
    for (auto& b : controller->states[static_cast<size_t>(state_)].behaviours)
      b->OnStateExit(*this);
  state_ = s;
  time_ = 0;
  for (auto& b : controller->states[static_cast<size_t>(state_)].behaviours) b->OnStateEnter(*this);
}

void Animator::Play(const std::string& state) {
  const int s = controller ? controller->StateIndex(state) : -1;
  if (s >= 0) Enter(s);
}

bool Animator::Holds(const AnimatorController::Transition& t) {
  if (t.from >= 0 && t.from != state_) return false;
  // Without this, an unconditional any-state transition would re-enter its own target on every
  // update.
  if (t.from < 0 && t.to == state_ && t.conditions.empty()) return false;
  if (t.hasExitTime) {
    const auto& st = controller->states[static_cast<size_t>(state_)];
    float len = st.clip ? st.clip->length : 0;
    // Exit time is a fraction of the clip: 0.5 of a 2-second clip waits until 1 second. A state
    // without a clip length doesn't wait.
    if (len > 0 && time_ < t.exitTime * len - 1e-6f) return false;
  }
  for (auto& c : t.conditions) {
    switch (c.mode) {
      case AnimatorController::Condition::Mode::Trigger:
        if (!triggers_.count(c.parameter)) return false;
        break;
      case AnimatorController::Condition::Mode::IfTrue:
        if (!GetBool(c.parameter)) return false;
        break;
      case AnimatorController::Condition::Mode::IfFalse:
        if (GetBool(c.parameter)) return false;
        break;
    }
  }
  return true;
}

void Animator::Update() {
  if (!controller || controller->states.empty()) return;
  if (state_ < 0) Enter(controller->defaultState);
  // Any-state transitions first, then those of the current state.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& t : controller->transitions) {
      if ((pass == 0) != (t.from < 0)) continue;
      if (!Holds(t)) continue;
      // Triggers are used up once the whole transition holds, and before Enter, so one set by a
      // behaviour during Enter survives.
      for (auto& c : t.conditions)
        if (c.mode == AnimatorController::Condition::Mode::Trigger) triggers_.erase(c.parameter);
      Enter(t.to);
      // Ends the outer loop as the break ends the inner one, so no second transition is tried in
      // this update.
      pass = 2;
      break;
    }
  // Looked up after the transition search, so a newly entered state is advanced and applied in the
  // same update.
  const auto& st = controller->states[static_cast<size_t>(state_)];
  time_ += static_cast<float>(engine().deltaTime()) * speed * st.speed;
  if (st.clip) st.clip->Apply(object(), time_);
}

}  // namespace platform
