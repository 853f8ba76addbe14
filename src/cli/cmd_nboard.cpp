// reversi-cli nboard: the computer player as an engine for NBoard-protocol
// front ends, line by line on standard input and output.
#include <iostream>

#include "cli/cmd_nboard_engine.h"
#include "cli/command.h"
#include "cli/weights_option.h"

namespace reversi::cli {
namespace {

struct NboardOptions {
  int level = 12;
  std::string weights;
};

void RunNboard(const NboardOptions& options) {
  const ai::WeightSource weights = LoadWeightsOption(options.weights);
  std::ios::sync_with_stdio(false);
  // A read would flush the tied output stream from the reader thread while
  // the search thread writes to it: every flush goes through LineOutput.
  std::cin.tie(nullptr);
  LineOutput out(std::cout);
  NboardEngine engine(weights, ai::DepthsOfLevel(options.level), out, std::cerr);
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!engine.Handle(line)) return;
  }
  engine.Finish();
}

const bool registeredNboard = RegisterCommand(
    {"nboard", "Play as an engine for NBoard-protocol front ends on standard input and output",
     [](CLI::App& app) {
       auto options = std::make_shared<NboardOptions>();
       app.add_option("--level", options->level,
                      "computer level 1-12 until the front end sends \"set depth\"")
           ->check(CLI::Range(1, 12))
           ->capture_default_str();
       app.add_option("--weights", options->weights, WEIGHTS_HELP);
       app.footer(
           "Commands: nboard 1|2, set depth N, set game GGF, set contempt N, move SQ[/eval/time], "
           "hint N, go, ping N, learn, analyze, quit. Evaluations are discs for the side to "
           "move; \"100%\" marks an exact value.");
       app.callback([options] { RunNboard(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
