/*
 * Turns a kind string into one of three move choosers behind the MovePlayer interface: a prompt
 * loop over a pair of streams, a uniform draw from the legal moves, or the ai computer player.
 * MakePlayer is the way in, and callers see just the interface. A kind it cannot use, or weights
 * that fail to load, ends the command through Fail instead of giving a null player.
 */
#include "cli/players.h"

#include <iostream>
#include <random>

#include "ai/computer_player.h"
#include "cli/command.h"
#include "rules/notation.h"

namespace reversi::cli {
namespace {

class HumanPlayer : public MovePlayer {
 public:
  HumanPlayer(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  // Asks again until the line names a legal square; end of input is the one way out without a
  // move. The tests run from parsing to occupancy to flips, so the message gives the first reason
  // that applies.
  std::optional<Position> ChooseMove(const Match& match) override {
    const char* colour = match.isBlackTurn ? "black (X)" : "white (O)";
    for (;;) {
      out_ << colour << " to move: " << std::flush;
      std::string line;
      if (!std::getline(in_, line)) return std::nullopt;
      // Trims blanks and the carriage return of a CRLF line: "  d3\r" has first 2 and last 3,
      // which leaves "d3". A blank line has no first, and substr(npos) would throw, so it becomes
      // the empty word.
      const auto first = line.find_first_not_of(" \t\r");
      const auto last = line.find_last_not_of(" \t\r");
      const std::string word =
          first == std::string::npos ? "" : line.substr(first, last - first + 1);
      const auto square = ParseSquare(word);
      if (!square) {
        out_ << "\"" << word << "\" is not a square: write a column a-h and a row 1-8, like d3\n";
      } else if (match.reversi.GetStone(square->row, square->col) != Stone::NONE) {
        out_ << word << " is already taken; the legal moves are marked *\n";
      } else if (!match.AcceptableFlips(square->row, square->col)) {
        out_ << word << " flips no disc; the legal moves are marked *\n";
      } else {
        return square;
      }
    }
  }
  std::string Name() const override { return "human"; }

 private:
  std::istream& in_;
  std::ostream& out_;
};

class RandomPlayer : public MovePlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : rng_(seed) {}
  std::optional<Position> ChooseMove(const Match& match) override {
    const auto moves = match.reversi.GetMobilityPositions(match.isBlackTurn);
    // The bounds are inclusive, so 5 moves draw 0 to 4. The side to move must have a legal move:
    // with an empty list size() - 1 would wrap to a huge bound.
    std::uniform_int_distribution<std::size_t> pick(0, moves->size() - 1);
    return (*moves)[pick(rng_)];
  }
  std::string Name() const override { return "random"; }

 private:
  std::mt19937_64 rng_;
};

// The computer player of a level, choosing as the match controller does
// (weights: the resource Book/test).
class AIPlayer : public MovePlayer {
 public:
  // The player gets the low 32 bits of the seed, so seeds 1 and 4294967297 pass on the same value.
  AIPlayer(const ai::WeightSource& weights, int level, std::uint64_t seed)
      : player_(weights, level, static_cast<std::uint32_t>(seed)) {}
  std::optional<Position> ChooseMove(const Match& match) override {
    return player_.ChooseMove(match.reversi, match.isBlackTurn);
  }
  std::string Name() const override { return "ai:" + std::to_string(player_.Level()); }

 private:
  ai::ComputerPlayer player_;
};

}  // namespace

const char* const PLAYER_KINDS_HELP = "human, random or ai:N (the computer player of level 1-12)";

std::unique_ptr<MovePlayer> MakePlayer(const std::string& kind, std::istream& in, std::ostream& out,
                                       std::uint64_t seed) {
  if (kind == "human") return std::make_unique<HumanPlayer>(in, out);
  if (kind == "random") return std::make_unique<RandomPlayer>(seed);
  if (kind.rfind("ai:", 0) == 0) {
    const std::string number = kind.substr(3);
    int level = 0;
    // At most two digits reach stoi, so it can neither throw nor overflow. "ai:", "ai:x" and
    // "ai:123" leave the level at 0, which the range test refuses; "ai:07" gives 7.
    if (!number.empty() && number.size() <= 2 &&
        number.find_first_not_of("0123456789") == std::string::npos) {
      level = std::stoi(number);
    }
    if (level < 1 || level > 12) Fail("unknown player \"" + kind + "\": the level of ai:N is 1-12");
    try {
      return std::make_unique<AIPlayer>(ai::LoadWeightResource("Book/test"), level, seed);
    } catch (const ai::WeightFileError& e) {
      Fail(e.what());
    }
  }
  Fail("unknown player \"" + kind + "\": use " + PLAYER_KINDS_HELP);
}

}  // namespace reversi::cli
