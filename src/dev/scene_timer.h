// How long scene loads and dialog adds take: from the request to the first
// frame that shows the scene (drawn, or headless: the next frame begun).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace reversi::dev {

struct SceneLoadTime {
  std::string scene;
  double milliseconds = 0;
};

class SceneTimer {
 public:
  static constexpr size_t RECENT = 10;
  using Clock = std::function<double()>;  // milliseconds, monotonic
  explicit SceneTimer(Clock clock);

  void Requested(const std::string& scene);
  void Built(const std::string& scene);
  // A frame has been shown: every built scene's load is complete.
  void FrameShown();
  // The last RECENT loads, oldest first.
  const std::deque<SceneLoadTime>& recent() const { return recent_; }
  std::function<void(const SceneLoadTime&)> onLoaded;

 private:
  struct Pending {
    std::string scene;
    double requested = 0;
    bool built = false;
  };
  Clock clock_;
  std::vector<Pending> pending_;  // in request order
  std::deque<SceneLoadTime> recent_;
};

}  // namespace reversi::dev
