#pragma once
// How the review and hint commands write values and show progress.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace reversi::cli {

// A value as written in JSON: an integer when exact, else to 0.01.
nlohmann::ordered_json ValueJson(double value, bool exact);
double RoundedValue(double value);  // to 0.01
// "+6", "-2.5": exact values as integers, others to 0.1; `sign` writes "+".
std::string ValueText(double value, bool exact, bool sign);

// The class limits as a sentence for --help.
std::string ClassLimitsText();

// A bar redrawn on standard error, when it is a terminal.
class ProgressBar {
 public:
  explicit ProgressBar(bool shown) : shown_(shown) {}
  void Show(std::size_t done, std::size_t total);
  void Finish();

 private:
  bool shown_;
};

}  // namespace reversi::cli
