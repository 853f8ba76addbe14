// reversi-cli hint: the three best moves for the side to move, each with its
// value and the tactic it would be recognised as, as the game's hint shows.
#include <iostream>
#include <nlohmann/json.hpp>

#include "ai/search.h"
#include "cli/command.h"
#include "cli/position_option.h"
#include "cli/review_text.h"
#include "cli/weights_option.h"
#include "review/best_moves.h"
#include "review/game_review.h"

namespace reversi::cli {
namespace {

using Json = nlohmann::ordered_json;

// The hint's search: the middle game as the computer player of level 8,
// exact from 14 empty squares.
constexpr int HINT_LEVEL = 8;
constexpr int HINT_EXACT_EMPTIES = 14;
constexpr std::size_t HINT_MOVES = 3;

// Describes one question: a start position, the moves played from it and how to print the answer.
// RunHint checks the moves, ranks the best replies with a MoveRanker and prints them as numbered
// lines or as one JSON array.
struct HintOptions {
  std::string position;
  std::string moves;
  std::string lang = "ja";
  std::string weights;
  bool json = false;
};

void RunHint(const HintOptions& options) {
  const BoardSetup start = StartSetup(options.position);
  std::vector<Position> moves;
  // No moves means that the hint is for the start position itself.
  if (!options.moves.empty()) {
    const auto parsed = ParseMoveList(options.moves);
    if (!parsed) Fail(parsed.error);
    moves = *parsed.value;
  }
  // Checks that the moves can be played from `start`. It comes before NodeAfter and BestMoves,
  // which are given the same moves; the game read here is not used further.
  const auto game = review::ReadGame(start, moves);
  if (!game) Fail(game.error);
  // Tested before the weights are loaded, so a finished game is refused without that work.
  if (review::IsOver(review::NodeAfter(start, moves))) {
    Fail("the game is over: there is no move to hint");
  }
  const ai::WeightSource weights = LoadWeightsOption(options.weights);
  // The depth follows the computer level, but the exact endgame starts at the hint's own limit.
  // Changing HINT_LEVEL therefore leaves the 14 empty squares as they are.
  review::MoveRanker ranker(weights, {ai::DepthsOfLevel(HINT_LEVEL).depth, HINT_EXACT_EMPTIES});
  const bool japanese = options.lang == "ja";
  Json hints = Json::array();
  int rank = 0;
  // The moves are printed in the order BestMoves returns them, and the ranks 1, 2, 3 come from
  // that order.
  for (const review::RankedMove& m : review::BestMoves(ranker, start, moves, HINT_MOVES)) {
    // Empty when there are no words for the move's tactic: JSON then has null in three fields, and
    // the text form prints "-".
    const auto words = review::WordsOf(m.tactic, japanese);
    const std::string square = SquareName(Position::FromSquare(m.move.square));
    // The JSON entries are collected and not printed here, because the output is one array and can
    // be written only when it is complete.
    if (options.json) {
      hints.push_back({{"move", square},
                       {"value", ValueJson(m.move.value, m.move.exact)},
                       {"exact", m.move.exact},
                       {"tactics", words ? Json(words->code) : Json(nullptr)},
                       {"name", words ? Json(words->name) : Json(nullptr)},
                       {"description", words ? Json(words->description) : Json(nullptr)}});
      continue;
    }
    // `rank` counts in the text form only; in JSON the place in the array is the rank.
    std::cout << ++rank << ". " << square << "  " << ValueText(m.move.value, m.move.exact, true)
              << (m.move.exact ? " (exact)" : "") << "  "
              << (words ? words->name + ": " + words->description : "-") << "\n";
  }
  if (options.json) std::cout << hints.dump() << "\n";
}

// The footer is put together from the constants above, so the help text follows when the level or
// the exact limit is changed.
const bool registeredHint = RegisterCommand(
    {"hint", "The three best moves for the side to move, with their values and tactics",
     [](CLI::App& app) {
       auto options = std::make_shared<HintOptions>();
       app.add_option("--moves", options->moves,
                      "moves played from the start (or from --position), such as f5d6c3");
       app.add_option("--position", options->position, POSITION_HELP);
       app.add_option("--lang", options->lang, "language of the tactics' names and descriptions")
           ->check(CLI::IsMember({"ja", "en"}))
           ->capture_default_str();
       app.add_option("--weights", options->weights, WEIGHTS_HELP);
       app.add_flag("--json", options->json, "print one JSON array");
       app.footer(
           "Values are in discs for the side to move: a search of the computer player of level " +
           std::to_string(HINT_LEVEL) + ", exact final disc differences from " +
           std::to_string(HINT_EXACT_EMPTIES) + " empty squares on.");
       app.callback([options] { RunHint(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
