/*
 * Collects the subcommands that static initialisers register, attaches them to the CLI app in
 * order of name, and turns a command's failure into an exception carrying its exit status.
 */
#include "cli/command.h"

#include <algorithm>
#include <vector>

namespace reversi::cli {
namespace {

std::vector<Command>& Registry() {
  // Local to the function, so it exists at the first registration, whichever file's initialiser
  // runs first.
  static std::vector<Command> commands;
  return commands;
}

}  // namespace

bool RegisterCommand(Command command) {
  Registry().push_back(std::move(command));
  return true;
}

void AddRegisteredCommands(CLI::App& app) {
  auto& commands = Registry();
  std::sort(commands.begin(), commands.end(),
            [](const Command& a, const Command& b) { return a.name < b.name; });
  for (const Command& command : commands) {
    command.setup(*app.add_subcommand(command.name, command.description));
  }
}

void Fail(const std::string& message, int status) {
  throw CLI::RuntimeError("reversi-cli: " + message, status);
}

}  // namespace reversi::cli
