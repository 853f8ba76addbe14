/*
 * Turns the --position text into a start setup, with a default BoardSetup for empty text.
 */
#include "cli/position_option.h"

#include "cli/command.h"

namespace reversi::cli {

BoardSetup StartSetup(const std::string& positionText) {
  if (positionText.empty()) return {};
  auto parsed = ParseBoardSetup(positionText);
  if (!parsed) Fail(parsed.error);
  return *parsed.value;
}

}  // namespace reversi::cli
