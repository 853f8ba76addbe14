#pragma once
// Runs reversi-cli as a person would, for tests of its commands.
#include <string>

namespace reversi::test {

struct CommandResult {
  int status = -1;
  std::string out;  // stdout and stderr together
};

// Runs `reversi-cli ARGS` with `input` on its standard input.
CommandResult RunCli(const std::string& args, const std::string& input = "");

}  // namespace reversi::test
