#pragma once
// Subcommands of reversi-cli register themselves here; main() builds the
// command line from the registry, so a new command is one new file.
#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace reversi::cli {

// Exit status of a command that found its input unusable.
constexpr int EXIT_BAD_INPUT = 2;

struct Command {
  std::string name;
  std::string description;
  // Adds options to the subcommand and sets its callback.
  std::function<void(CLI::App&)> setup;
};

bool RegisterCommand(Command command);
void AddRegisteredCommands(CLI::App& app);

// Ends a command with a message on stderr and the given exit status.
[[noreturn]] void Fail(const std::string& message, int status = EXIT_BAD_INPUT);

}  // namespace reversi::cli
