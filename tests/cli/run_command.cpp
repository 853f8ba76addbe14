/*
 * Runs the program through the shell with a temporary file as its input, reads the merged output
 * to its end and turns the wait status into an exit status.
 */
#include "run_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <random>

namespace reversi::test {

CommandResult RunCli(const std::string& args, const std::string& input) {
  // The random number keeps tests running at the same time off each other's input.
  const std::string inputPath =
      ::testing::TempDir() + "/cli-input-" + std::to_string(std::random_device{}()) + ".txt";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the shell opens it.
  std::ofstream(inputPath) << input;
  const std::string command =
      std::string(REVERSI_BIN_DIR) + "/reversi-cli " + args + " < " + inputPath + " 2>&1";
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  // The result still has status -1 here, which no normal exit gives.
  if (!pipe) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::remove(inputPath.c_str());
  return result;
}

}  // namespace reversi::test
