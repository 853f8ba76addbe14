// reversi-cli review: every move of a game valued against the best move,
// with its loss, class and tactics, and the totals of both sides.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/game_input.h"
#include "cli/position_option.h"
#include "cli/record_input.h"
#include "cli/review_graph_png.h"
#include "cli/review_text.h"
#include "cli/weights_option.h"
#include "review/game_review.h"
#include "review/review_worker.h"

namespace reversi::cli {
namespace {

using Json = nlohmann::ordered_json;  // keeps the fields in the order written

// The command line parser writes into these fields through references bound in the registration
// below, so the initial values here are also the defaults that the help text captures.
struct ReviewOptions {
  GameSource source;
  std::string lang = "ja";
  std::string weights;
  std::string png;
  review::SearchDepths depths;
  int threads = 2;
  bool json = false;
};

// WordsOf may return nothing for a tactic, and that becomes JSON null instead of a missing key, so
// every move object has the same fields. The flag passed is false whatever --lang says, which
// keeps the codes independent of the table's language.
Json TacticJson(const review::Tactic& tactic) {
  const auto words = review::WordsOf(tactic, false);
  return words ? Json(words->code) : Json(nullptr);
}

// One exact flag governs the value, the best value and the loss together, so the three are written
// in the same form and can be subtracted by a reader.
Json MoveJson(const review::MoveReview& m) {
  return {{"ply", m.ply},
          {"color", m.isBlack ? "black" : "white"},
          {"move", SquareName(m.square)},
          {"value", ValueJson(m.value, m.exact)},
          {"best", SquareName(m.best)},
          {"bestValue", ValueJson(m.bestValue, m.exact)},
          {"loss", ValueJson(m.loss, m.exact)},
          {"class", review::ClassName(m.moveClass)},
          {"exact", m.exact},
          {"tactics", TacticJson(m.tactic)},
          {"bestTactics", TacticJson(m.bestTactic)}};
}

Json SideJson(const review::SideTotals& side) {
  Json classes = Json::object();
  // The cast needs the MoveClass values to run from 0 to MOVE_CLASS_COUNT - 1 without gaps, in the
  // order of side.classes. A class with no moves is still written, with its count of 0.
  for (std::size_t c = 0; c < review::MOVE_CLASS_COUNT; ++c) {
    classes[std::string(review::ClassName(static_cast<review::MoveClass>(c)))] = side.classes[c];
  }
  return {{"moves", side.moves}, {"loss", RoundedValue(side.loss)}, {"classes", classes}};
}

std::string TacticName(const review::Tactic& tactic, bool japanese) {
  const auto words = review::WordsOf(tactic, japanese);
  return words ? words->name : "-";
}

// The widths in the heading and in the row format must be changed together. The tactic names come
// last and have no width, because printf pads by bytes and Japanese names take several bytes a
// character.
void PrintTable(const review::Reviews& reviews, bool japanese) {
  std::printf("%4s  %-5s  %-4s  %7s  %-4s  %7s  %6s  %-10s  %-5s  %s\n", "ply", "side", "move",
              "value", "best", "best", "loss", "class", "exact", "tactic (best move's)");
  for (const auto& m : reviews) {
    std::printf("%4d  %-5s  %-4s  %7s  %-4s  %7s  %6s  %-10s  %-5s  %s (%s)\n", m->ply,
                m->isBlack ? "black" : "white", SquareName(m->square).c_str(),
                ValueText(m->value, m->exact, true).c_str(), SquareName(m->best).c_str(),
                ValueText(m->bestValue, m->exact, true).c_str(),
                ValueText(m->loss, m->exact, false).c_str(),
                std::string(review::ClassName(m->moveClass)).c_str(), m->exact ? "yes" : "no",
                TacticName(m->tactic, japanese).c_str(),
                TacticName(m->bestTactic, japanese).c_str());
  }
}

void PrintTotals(const review::ReviewTotals& totals) {
  // The first element is spelled as std::pair so that the list's type can be deduced; the second,
  // in plain braces, then converts to it.
  for (const auto& [name, side] : {std::pair{"black", &totals.black}, {"white", &totals.white}}) {
    std::printf("%s: %d moves, total loss %s;", name, side->moves,
                ValueText(side->loss, false, false).c_str());
    for (std::size_t c = 0; c < review::MOVE_CLASS_COUNT; ++c) {
      std::printf(" %s %d",
                  std::string(review::ClassName(static_cast<review::MoveClass>(c))).c_str(),
                  side->classes[c]);
    }
    std::printf("\n");
  }
}

void RunReview(const ReviewOptions& options) {
  const GameInput input = ReadGameInput(options.source, "--moves");
  // The record is replayed before the weights are loaded, so a bad move list ends the command
  // early. The replayed game is moved into the analysis below and must not be used after that.
  auto game = review::ReadGame(input.start, input.moves);
  if (!game) Fail(game.error);
  const ai::WeightSource weights = LoadWeightsOption(options.weights);
  review::GameReview analysis(weights, options.depths, std::move(*game.value), options.threads);
  // The test is on stderr, so sending the table or the JSON to a file does not change whether the
  // bar is drawn.
  ProgressBar bar(isatty(STDERR_FILENO) != 0);
  // Declared after analysis and bar, so it is destroyed before both; the progress callback holds a
  // reference to bar.
  review::ReviewWorker worker(analysis);
  worker.Start([&bar](std::size_t done, std::size_t total) { bar.Show(done, total); });
  // Wait must come before Finish and Snapshot: until the worker has ended, the callback could
  // still draw the bar and the snapshot could lack moves.
  worker.Wait();
  bar.Finish();
  const review::Reviews reviews = analysis.Snapshot();
  const review::ReviewTotals totals = review::Totals(reviews);
  if (options.json) {
    for (const auto& m : reviews) std::cout << MoveJson(*m).dump() << "\n";
    std::cout << Json{{"totals",
                       {{"black", SideJson(totals.black)}, {"white", SideJson(totals.white)}}}}
                     .dump()
              << "\n";
  } else {
    PrintTable(reviews, options.lang == "ja");
    PrintTotals(totals);
  }
  // The picture is drawn after the text is printed, so a failed PNG still leaves the full result
  // on stdout and shows in the exit status.
  if (!options.png.empty() && !WriteGraphPng(reviews, options.png)) std::exit(1);
}

// The constant exists for its initializer, which runs RegisterCommand during static
// initialization, before main parses the arguments.
const bool registeredReview = RegisterCommand(
    {"review", "Value every move of a game against the best move: loss, class and tactics",
     [](CLI::App& app) {
       // The parser keeps references to these fields until parsing is over, long after this lambda
       // has returned. The callback's copy of the shared_ptr keeps them alive.
       auto options = std::make_shared<ReviewOptions>();
       app.add_option(
           "--moves", options->source.moves,
           std::string("the moves from the start (or from --position): ") + TRANSCRIPT_HELP);
       AddGameSourceOptions(app, options->source);
       app.add_flag("--json", options->json,
                    "one JSON object per move, then one with the totals of both sides");
       app.add_option("--lang", options->lang, "language of the tactics' names in the table")
           ->check(CLI::IsMember({"ja", "en"}))
           ->capture_default_str();
       app.add_option("--png", options->png,
                      "also draw the game's graph (black's value after each move) into FILE");
       app.add_option("--weights", options->weights, WEIGHTS_HELP);
       app.add_option("--depth", options->depths.middle, "plies searched in the middle game")
           ->check(CLI::Range(1, 14))
           ->capture_default_str();
       // A standard start has 60 empty squares, so 60 covers the whole game, while 0 leaves just
       // the full board.
       app.add_option("--exact-empties", options->depths.exactEmpties,
                      "positions with at most this many empty squares are solved exactly")
           ->check(CLI::Range(0, 60))
           ->capture_default_str();
       app.add_option("--threads", options->threads, "moves analysed side by side")
           ->check(CLI::Range(1, 64))
           ->capture_default_str();
       app.footer(
           "Values are in discs for the side that moved; exact ones are final disc differences. " +
           ClassLimitsText() +
           " The moves are analysed last first, with a progress bar on a terminal.");
       app.callback([options] { RunReview(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
