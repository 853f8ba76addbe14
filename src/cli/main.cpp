#include <iostream>

#include "cli/command.h"

int main(int argc, char** argv) {
  CLI::App app{"Reversi on the command line: matches, replays, perft and more.", "reversi-cli"};
  app.require_subcommand(1);
  reversi::cli::AddRegisteredCommands(app);
  // The library would only say that a command is required.
  if (argc > 1 && argv[1][0] != '-' &&
      app.get_subcommands([&](CLI::App* c) { return c->check_name(argv[1]); }).empty()) {
    std::cerr << "reversi-cli: unknown command \"" << argv[1]
              << "\"; run with --help for the list\n";
    return reversi::cli::EXIT_BAD_INPUT;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::RuntimeError& e) {
    if (std::string(e.what()).size() > 0) std::cerr << e.what() << "\n";
    return e.get_exit_code();
  } catch (const CLI::ParseError& e) {
    // The library's own codes (105, 106, ...) mean nothing to a caller: every
    // usage error exits 2, as the commands' own checks do; --help exits 0.
    return app.exit(e) == 0 ? 0 : reversi::cli::EXIT_BAD_INPUT;
  } catch (const std::exception& e) {
    std::cerr << "reversi-cli: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
