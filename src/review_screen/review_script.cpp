// wait-analysis [MOVES] [S]: runs frames as a window would, each drawn and
// paced at 60 per second of the wall clock, until MOVES moves (default all)
// are analysed or S seconds (default 300) have passed; then logs the frame
// times taken meanwhile, the figure of a frame loop that never waits for
// the analysis.
#include "review_screen/review_script.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/script.h"
#include "platform/script_number.h"
#include "review_screen/review_screen.h"

namespace reversi::review_screen {
namespace {

using platform::ScriptDriver;
using Clock = std::chrono::steady_clock;

std::string FrameFigures(std::vector<double> ms, double seconds) {
  const std::size_t longest =
      static_cast<std::size_t>(std::max_element(ms.begin(), ms.end()) - ms.begin());
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double p) {
    return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(p * (ms.size() - 1))];
  };
  char text[200];
  std::snprintf(
      text, sizeof text,
      "%zu frames in %.2f s, frame median %.2f ms, p99 %.2f ms, longest %.2f ms (frame %zu)",
      ms.size(), seconds, at(0.5), at(0.99), ms.empty() ? 0.0 : ms.back(), longest + 1);
  return text;
}

}  // namespace

void RegisterReviewScriptCommands() {
  ScriptDriver::Register(
      "wait-analysis", [](ScriptDriver& d, const std::vector<std::string>& a, std::string* error) {
        if (a.size() > 2) return *error = "wait-analysis expects [MOVES] [SECONDS]", false;
        ReviewScreen* screen = ReviewScreen::Instance();
        if (!screen) return *error = "wait-analysis: no review screen", false;
        std::size_t want = static_cast<std::size_t>(screen->Moves());
        if (!a.empty()) {
          const auto moves = platform::ScriptSeconds(a[0], "wait-analysis", error);
          if (!moves) return false;
          want = std::min(want, static_cast<std::size_t>(*moves));
        }
        const auto limit = a.size() > 1 ? platform::ScriptSeconds(a[1], "wait-analysis", error)
                                        : std::optional<double>(300);
        if (!limit) return false;
        // Headless runs draw only for screenshots: the screen's first drawing,
        // which makes its text textures, is not a frame of the analysis.
        d.backend().Render();
        const auto began = Clock::now();
        std::vector<double> frames;
        while ((screen = ReviewScreen::Instance()) && screen->analysed() < want) {
          const auto frame = Clock::now();
          if (std::chrono::duration<double>(frame - began).count() > *limit) {
            *error = "wait-analysis: " + std::to_string(screen->analysed()) +
                     " moves analysed after " + std::to_string(*limit) + " s";
            return false;
          }
          d.Frames(1);
          d.backend().Render();
          frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
          std::this_thread::sleep_until(frame + std::chrono::microseconds(16667));
        }
        platform::Log::Info(
            "wait-analysis: " +
            FrameFigures(frames, std::chrono::duration<double>(Clock::now() - began).count()));
        return true;
      });
}

}  // namespace reversi::review_screen
