#include <iostream>

#include "cli/command.h"

int main(int argc, char** argv) {
  CLI::App app{"Reversi on the command line: matches, replays, perft and more.", "reversi-cli"};
  app.require_subcommand(1);
  reversi::cli::AddRegisteredCommands(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& e) {
    if (std::string(e.what()).size() > 0) std::cerr << e.what() << "\n";
    return e.get_exit_code();
  } catch (const CLI::ParseError& e) {
    // Help exits 0; every usage error (unknown option, value out of range)
    // exits as a command that found its input unusable.
    return app.exit(e) == 0 ? 0 : reversi::cli::EXIT_BAD_INPUT;
  }
  return 0;
}
