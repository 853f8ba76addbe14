// The game's command-line options of the stand-in clients: --signin, --report
// and --ad choose how the games services and the advertisements behave, so
// that scripts reach every path; --network (reachability) stays with the
// program's platform options.
#pragma once

#include <CLI/CLI.hpp>

namespace reversi::online {

// Adds the options to the program's parser; their values go to CurrentBehaviour().
void AddCommandLineOptions(CLI::App& app);

}  // namespace reversi::online
