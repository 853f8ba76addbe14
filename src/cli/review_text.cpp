// Values and progress of the review and hint commands.
#include "cli/review_text.h"

#include <cmath>
#include <cstdio>

#include "review/move_class.h"

namespace reversi::cli {

// Halves round away from zero; 2.346 becomes 234.6, then 235, then 2.35.
double RoundedValue(double value) { return std::round(value * 100.0) / 100.0; }

nlohmann::ordered_json ValueJson(double value, bool exact) {
  // lround yields an integer type, so the JSON shows 6 and not 6.0.
  if (exact) return std::lround(value);
  return RoundedValue(value);
}

std::string ValueText(double value, bool exact, bool sign) {
  char text[32];
  if (exact) {
    std::snprintf(text, sizeof text, sign ? "%+ld" : "%ld", std::lround(value));
  } else {
    std::snprintf(text, sizeof text, sign ? "%+.1f" : "%.1f", value);
  }
  return text;
}

std::string ClassLimitsText() {
  using namespace review;
  // Passing exact as true writes a limit as a whole number of discs, and reading the constants
  // keeps the help text in step with them.
  const auto limit = [](double loss) { return ValueText(loss, true, false); };
  return "Classes by the loss in discs against the best move: best 0, good up to " +
         limit(GOOD_MAX_LOSS) + ", inaccuracy up to " + limit(INACCURACY_MAX_LOSS) +
         ", mistake up to " + limit(MISTAKE_MAX_LOSS) + ", blunder above.";
}

void ProgressBar::Show(std::size_t done, std::size_t total) {
  if (!shown_ || total == 0) return;
  constexpr std::size_t WIDTH = 40;
  // 10 of 80 moves fill 10 * 40 / 80 = 5 cells and leave 35 blank. `done` must not exceed `total`,
  // or the blank count would wrap.
  const std::size_t filled = done * WIDTH / total;
  std::fprintf(stderr, "\r[%s%s] %zu/%zu moves", std::string(filled, '#').c_str(),
               std::string(WIDTH - filled, ' ').c_str(), done, total);
  std::fflush(stderr);
}

void ProgressBar::Finish() {
  if (shown_) std::fprintf(stderr, "\n");
}

}  // namespace reversi::cli
