// reversi-cli gtp: the computer player as a Go Text Protocol engine for
// Othello (vertices a1-h8, a1 the top-left square, "pass" for a pass).
#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "ai/computer_player.h"
#include "cli/board_text.h"
#include "cli/command.h"
#include "cli/weights_option.h"
#include "rules/match.h"
#include "rules/notation.h"

namespace reversi::cli {
namespace {

// Settings of one engine process. RunGtp loads the weights, builds a GtpEngine and passes it the
// cleaned input lines in turn. Handle splits a line into id, command and arguments, Run carries it
// out, and the reply goes out before the next line is read. Game state lives in the engine and
// lasts from command to command until quit or the end of input.
struct GtpOptions {
  int level = 6;
  std::string weights;
  std::int64_t seed = -1;  // -1: from the clock
};

// Answers known_command and list_commands. Run compares the names by itself, so a new command has
// to be added in both places.
const std::vector<std::string> COMMANDS = {
    "protocol_version", "name", "version", "known_command", "list_commands", "boardsize",
    "clear_board",      "komi", "play",    "genmove",       "undo",          "showboard",
    "final_score",      "quit"};

// tolower is undefined for negative values other than EOF, hence the cast of each char.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// True is black and false is white, while no value means an unknown word. Callers test for a value
// first; `!colour` does not mean white.
std::optional<bool> ParseColour(const std::string& word) {
  const std::string w = Lower(word);
  if (w == "b" || w == "black") return true;
  if (w == "w" || w == "white") return false;
  return std::nullopt;
}

// Keeps the board, the side to move and a history for undo. Methods that change the position first
// validate, then call Record, then alter the board, so a refused command leaves both position and
// history alone.
class GtpEngine {
 public:
  GtpEngine(const ai::WeightSource& weights, int level, std::uint32_t seed)
      : player_(weights, level, seed) {}

  // Handles one command; false after quit.
  bool Handle(const std::string& line, std::ostream& out) {
    std::istringstream in(line);
    std::string first;
    in >> first;
    std::string id;
    // A leading number is the optional id that the reply repeats: "7 play b d3" is answered with
    // "=7". A line that holds just "12" gets "?12 unknown command".
    if (!first.empty() && std::all_of(first.begin(), first.end(), ::isdigit)) {
      id = first;
      in >> first;
    }
    const std::string command = first;
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    std::string response;
    bool ok = true;
    bool go_on = true;
    // Run and its helpers report a refused command by throwing GtpError, which becomes a "?" reply
    // here, and the engine goes on. Other exceptions are not caught.
    try {
      response = Run(command, args, go_on);
    } catch (const GtpError& e) {
      ok = false;
      response = e.message;
    }
    // The empty line ends a reply in the protocol. The flush is needed because a controller waits
    // for the answer before it sends more.
    out << (ok ? "=" : "?") << id << (response.empty() ? "" : " " + response) << "\n\n"
        << std::flush;
    return go_on;
  }

 private:
  // Handle can use this type above its declaration because member function bodies are compiled as
  // if after the whole class.
  struct GtpError {
    std::string message;
  };

  // Returns the text that follows "=", empty when there is nothing to say. `go_on` is changed by
  // quit alone. Command names are matched in lower case exactly as written.
  std::string Run(const std::string& command, const std::vector<std::string>& args, bool& go_on) {
    if (command == "protocol_version") return "2";
    if (command == "name") return "reversi";
    if (command == "version") return "0.1.0";
    if (command == "known_command") {
      Need(args, 1);
      return std::find(COMMANDS.begin(), COMMANDS.end(), args[0]) != COMMANDS.end() ? "true"
                                                                                    : "false";
    }
    if (command == "list_commands") {
      std::string all;
      for (const std::string& c : COMMANDS) all += (all.empty() ? "" : "\n") + c;
      return all;
    }
    if (command == "boardsize") {
      Need(args, 1);
      if (args[0] != "8") throw GtpError{"unacceptable size"};
      ClearBoard();
      return "";
    }
    if (command == "clear_board") {
      ClearBoard();
      return "";
    }
    if (command == "komi") {
      // The value is accepted and not stored; FinalScore counts discs alone.
      Need(args, 1);
      return "";
    }
    if (command == "play") return Play(args);
    if (command == "genmove") return GenMove(args);
    if (command == "undo") {
      if (history_.empty()) throw GtpError{"cannot undo"};
      // Each entry holds the state before one play or genmove, passes included, so an undo takes
      // back exactly one of them.
      board_ = history_.back().board;
      blackToMove_ = history_.back().blackToMove;
      history_.pop_back();
      return "";
    }
    // The line break makes the board start below the "=" and not beside it.
    if (command == "showboard") return "\n" + ShowBoard();
    if (command == "final_score") return FinalScore();
    if (command == "quit") {
      go_on = false;
      return "";
    }
    throw GtpError{"unknown command"};
  }

  // Checks the minimum only; extra arguments are ignored.
  static void Need(const std::vector<std::string>& args, std::size_t n) {
    if (args.size() < n) throw GtpError{"syntax error"};
  }

  bool HasMove(bool black) const { return board_.GetMobilityPositions(black).has_value(); }

  void ClearBoard() {
    board_ = Reversi();
    blackToMove_ = true;
    history_.clear();
  }

  // Must run before the board or the side to move changes, or undo would restore the state after
  // the move.
  void Record() { history_.push_back({board_, blackToMove_}); }

  // The side to move after `mover` played: the other unless it must pass.
  void AfterMove(bool mover) { blackToMove_ = HasMove(!mover) || !HasMove(mover) ? !mover : mover; }

  // The colour comes from the command and need not match blackToMove_, so a controller may play
  // two moves of one side in a row. A pass is legal only for a side without a move.
  std::string Play(const std::vector<std::string>& args) {
    Need(args, 2);
    const auto colour = ParseColour(args[0]);
    if (!colour) throw GtpError{"syntax error"};
    if (Lower(args[1]) == "pass") {
      if (HasMove(*colour)) throw GtpError{"illegal move"};
      Record();
      blackToMove_ = !*colour;
      return "";
    }
    const auto square = ParseSquare(args[1]);
    if (!square) throw GtpError{"syntax error"};
    // Legal means an empty square with at least one disc to flip; the occupied test comes first.
    if (board_.GetStone(square->row, square->col) != Stone::NONE ||
        !board_.GetFlipPositions(square->row, square->col, *colour)) {
      throw GtpError{"illegal move"};
    }
    Record();
    board_.PutStone(square->row, square->col, *colour);
    AfterMove(*colour);
    return "";
  }

  std::string GenMove(const std::vector<std::string>& args) {
    Need(args, 1);
    const auto colour = ParseColour(args[0]);
    if (!colour) throw GtpError{"syntax error"};
    // A side without a move passes here, so ChooseMove is asked only when there is a square to
    // choose. The pass is recorded like a move and can be undone.
    if (!HasMove(*colour)) {
      Record();
      blackToMove_ = !*colour;
      return "pass";
    }
    const Position p = player_.ChooseMove(board_, *colour);
    Record();
    board_.PutStone(p.row, p.col, *colour);
    AfterMove(*colour);
    return SquareName(p);
  }

  std::string ShowBoard() const {
    const auto marks = board_.GetMobilityPositions(blackToMove_);
    std::string text = DrawBoard(board_, marks);
    text += "black (X) " + std::to_string(board_.Count(Stone::BLACK)) + "  white (O) " +
            std::to_string(board_.Count(Stone::WHITE)) + "  " + (blackToMove_ ? "black" : "white") +
            " to move";
    return text;
  }

  // The match result of the game's rules: a wiped-out side's empty squares
  // go to the winner, otherwise the discs as they stand.
  std::string FinalScore() const {
    const FinalCounts f =
        FinalCountsFor(board_.Count(Stone::BLACK), board_.Count(Stone::WHITE), true);
    // Counts of 40 and 24 give "B+16", the reverse "W+16", and equal counts "0".
    if (f.mine == f.other) return "0";
    return f.mine > f.other ? "B+" + std::to_string(f.mine - f.other)
                            : "W+" + std::to_string(f.other - f.mine);
  }

  // A full copy of the state, so undo needs no replay or unflipping. Record fills it by position,
  // which ties it to this order of fields.
  struct Saved {
    Reversi board;
    bool blackToMove;
  };
  ai::ComputerPlayer player_;
  Reversi board_;
  bool blackToMove_ = true;
  std::vector<Saved> history_;
};

// GTP input: control characters other than tab and newline dropped, tabs as
// spaces, comments from '#' removed, empty lines skipped.
std::string CleanLine(const std::string& raw) {
  // The '\r' of a Windows line end is dropped with the other control characters. The cast keeps
  // bytes from 128 up, which would be negative where char is signed.
  std::string line;
  for (char c : raw) {
    if (c == '#') break;
    if (c == '\t') {
      line += ' ';
    } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
      line += c;
    }
  }
  return line;
}

void RunGtp(const GtpOptions& options) {
  const ai::WeightSource weights = LoadWeightsOption(options.weights);
  // A seed of 0 or more makes the random choices repeatable and keeps its low 32 bits; any
  // negative value takes the clock.
  const std::uint32_t seed =
      options.seed >= 0
          ? static_cast<std::uint32_t>(options.seed)
          : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  GtpEngine engine(weights, options.level, seed);
  std::ios::sync_with_stdio(false);
  for (std::string raw; std::getline(std::cin, raw);) {
    const std::string line = CleanLine(raw);
    // Blank lines and lines with just a comment get no reply at all. This also ensures that Handle
    // finds at least one word.
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (!engine.Handle(line, std::cout)) break;
  }
}

const bool registeredGtp = RegisterCommand(
    {"gtp", "Play as a Go Text Protocol engine for Othello on standard input and output",
     [](CLI::App& app) {
       auto options = std::make_shared<GtpOptions>();
       app.add_option("--level", options->level, "computer level 1-12")
           ->check(CLI::Range(1, 12))
           ->capture_default_str();
       app.add_option("--weights", options->weights,
                      "weight file (default: the resource Book/test under the assets folder)");
       app.add_option("--seed", options->seed,
                      "seed of the random choices of levels 1-3 (default: from the clock)");
       app.callback([options] { RunGtp(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
