/*
 * Follows a scene load from its request through its build to the next frame shown, then records
 * the time and passes it to onLoaded.
 */
#include "dev/scene_timer.h"

#include <algorithm>
#include <utility>

namespace reversi::dev {

SceneTimer::SceneTimer(Clock clock) : clock_(std::move(clock)) {}

void SceneTimer::Requested(const std::string& scene) {
  // A second request before the first is shown keeps the first one's time.
  if (std::ranges::any_of(pending_, [&](const Pending& p) { return p.scene == scene; })) return;
  pending_.push_back({scene, clock_(), false});
}

void SceneTimer::Built(const std::string& scene) {
  for (Pending& p : pending_)
    if (p.scene == scene) p.built = true;
}

void SceneTimer::FrameShown() {
  if (std::ranges::none_of(pending_, &Pending::built)) return;
  // One reading serves all loads this frame completes: requested at 1000 and shown at 1250 gives
  // 250 ms.
  const double now = clock_();
  std::vector<Pending> shown;
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.built) shown.push_back(p);
    return p.built;
  });
  // The finished loads have left pending_ before onLoaded runs, so a callback may request another
  // load without disturbing this loop.
  for (const Pending& p : shown) {
    const SceneLoadTime t{p.scene, now - p.requested};
    recent_.push_back(t);
    if (recent_.size() > RECENT) recent_.pop_front();
    if (onLoaded) onLoaded(t);
  }
}

}  // namespace reversi::dev
