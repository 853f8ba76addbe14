// Animation state machines: states playing clips, transitions on triggers,
// bool parameters and clip ends, and behaviours told when a state is entered
// and left. A transition is instantaneous; triggers stay set until a
// transition consumes them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

class Animator;

// A keyframed clip over an object (and its children by path).
struct AnimationClip {
  enum class Property { Position, Euler, Scale };
  struct Track {
    std::string path;  // child path from the animated object, "" for itself
    Property property = Property::Position;
    std::vector<std::pair<float, Vec3>> keys;  // (time, value), ascending, linear between
  };
  float length = 0;  // seconds
  bool loop = false;
  std::vector<Track> tracks;
  std::function<void(GameObject&, float t)> sample;  // extra evaluation, optional
  void Apply(GameObject& o, float t) const;
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

struct AnimatorController {
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: a state without motion
    float speed = 1;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
  };
  struct Condition {
    enum class Mode { Trigger, IfTrue, IfFalse };
    std::string parameter;
    Mode mode = Mode::Trigger;
  };
  struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;  // only once the clip has played to exitTime (normalised)
    float exitTime = 1;
  };
  std::vector<State> states;
  std::vector<Transition> transitions;
  int defaultState = 0;
  std::map<std::string, bool> bools;  // declared bool parameters with their start values
  std::set<std::string> triggers;     // declared triggers

  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
  int StateIndex(const std::string& name) const;
  Transition& AddTransition(int from, int to);
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Current state's name ("" before the first frame), and seconds in it.
  std::string currentState() const;
  float stateTime() const { return time_; }
  bool IsInState(const std::string& name) const { return currentState() == name; }
  // Enters a state at once, without its transitions (a disc shown as it
  // lies); an unknown name changes nothing.
  void Play(const std::string& state);

  void Awake() override;
  void Update() override;

 private:
  void Enter(int state);
  bool Holds(const AnimatorController::Transition& t);
  int state_ = -1;
  float time_ = 0;
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
};

}  // namespace platform
