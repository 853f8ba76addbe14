// reversi-cli annotate: the tactics recognised on every move of a game.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/game_input.h"
#include "cli/position_option.h"
#include "cli/record_input.h"
#include "tactics/annotation.h"

namespace reversi::cli {
namespace {

using Json = nlohmann::ordered_json;  // keeps the fields in the order written

// Filled by the option parser, then read by RunAnnotate, which turns the source into a start
// position and a move list, feeds the moves one by one to an Annotator and prints what it finds
// for each through PrintMove. An illegal move ends the run after the moves before it have been
// printed.
struct AnnotateOptions {
  GameSource source;
  std::string lang = "ja";
  bool json = false;
};

// A missing list and an empty one both print as "-", so the word after "emphasize" is there in
// either case.
std::string SquaresText(const OptionalPositions& squares) {
  if (!squares || squares->empty()) return "-";
  std::string text;
  for (const Position& p : *squares) text += (text.empty() ? "" : " ") + SquareName(p);
  return text;
}

std::string CandidateText(const tactics::CutInInfo& info) {
  return std::string(tactics::TacticsName(info.tactics)) + " edge " +
         std::string(tactics::EdgeName(info.edge)) + " " +
         std::string(tactics::SituationName(info.situation)) +
         (info.isLarge ? " large" : " small") + " emphasize " + SquaresText(info.emphasize);
}

// `squares` starts as an empty array, so a candidate without emphasized squares gives [] and not
// null. A reader can loop over the field without a test.
Json CandidateJson(const tactics::CutInInfo& info) {
  Json squares = Json::array();
  if (info.emphasize) {
    for (const Position& p : *info.emphasize) squares.push_back(SquareName(p));
  }
  return {{"tactics", tactics::TacticsName(info.tactics)},
          {"edge", tactics::EdgeName(info.edge)},
          {"situation", tactics::SituationName(info.situation)},
          {"large", info.isLarge},
          {"emphasize", squares}};
}

// Prints one move in one of two forms and returns early for JSON. The text form alone mentions a
// pass; in JSON it shows as two successive lines of the same colour.
void PrintMove(const tactics::AnnotatedMove& move, bool japanese, bool json) {
  const PlayedMove& m = move.played;
  const std::optional<tactics::CutInInfo>& chosen = move.tactics.chosen;
  // Null when no tactic was chosen, and also when the table has no row for this tactic and edge.
  // Both output forms test the pointer before they read a name.
  const tactics::TacticsTextRow* texts =
      chosen ? tactics::FindTacticsText({chosen->tactics, chosen->edge}) : nullptr;
  // Index into the name and description pairs of the text table: 0 is Japanese, 1 is English.
  const std::size_t language = japanese ? 0 : 1;
  if (json) {
    Json candidates = Json::array();
    for (const tactics::CutInInfo& c : move.tactics.candidates)
      candidates.push_back(CandidateJson(c));
    const Json line{{"ply", m.ply},
                    {"color", m.isBlack ? "black" : "white"},
                    {"move", SquareName(m.square)},
                    {"candidates", candidates},
                    {"chosen", chosen ? CandidateJson(*chosen) : Json(nullptr)},
                    {"name", texts ? Json(texts->name[language]) : nullptr},
                    {"description", texts ? Json(texts->description[language]) : nullptr}};
    // dump() without an indent keeps the object on one line, so the output can be read line by
    // line.
    std::cout << line.dump() << "\n";
    return;
  }
  std::cout << m.ply << ". " << (m.isBlack ? "black " : "white ") << SquareName(m.square) << "\n";
  for (const tactics::CutInInfo& c : move.tactics.candidates) {
    std::cout << "   candidate " << CandidateText(c) << "\n";
  }
  if (!chosen) {
    std::cout << "   no tactic recognised\n";
  } else {
    std::cout << "   chosen " << CandidateText(*chosen) << "\n";
    if (texts) {
      std::cout << "   " << texts->name[language] << ": " << texts->description[language] << "\n";
    }
  }
  if (m.opponentPasses) std::cout << "   " << (m.isBlack ? "white" : "black") << " passes\n";
}

void RunAnnotate(const AnnotateOptions& options) {
  const GameInput input = ReadGameInput(options.source, "MOVES");
  const bool japanese = options.lang == "ja";
  // The annotator carries the position from move to move, so the moves must be played in game
  // order from input.start.
  tactics::Annotator annotator(input.start);
  for (std::size_t i = 0; i < input.moves.size(); ++i) {
    const Position square = input.moves[i];
    const auto move = annotator.Play(square);
    if (!move) {
      // Flushed first so that the moves already annotated come out ahead of the error message. The
      // message counts from 1: a failure at i = 0 is reported as move 1.
      std::cout.flush();
      Fail("move " + std::to_string(i + 1) + " (" + SquareName(square) + "): " + move.error);
    }
    PrintMove(*move.value, japanese, options.json);
  }
}

// The value is not used; initialising it registers the command before main starts.
const bool registeredAnnotate = RegisterCommand(
    {"annotate", "Name the tactics recognised on every move of a game", [](CLI::App& app) {
       // Shared because the parser writes into the options after this lambda has returned. The
       // callback's copy of the pointer keeps them alive until the command runs.
       auto options = std::make_shared<AnnotateOptions>();
       app.add_option("MOVES", options->source.moves, TRANSCRIPT_HELP);
       AddGameSourceOptions(app, options->source);
       app.add_option("--lang", options->lang, "language of the names and descriptions")
           ->check(CLI::IsMember({"ja", "en"}))
           ->capture_default_str();
       app.add_flag("--json", options->json, "one JSON object per move");
       app.callback([options] { RunAnnotate(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
