#pragma once
// The sides of a terminal match: a person at the keyboard or a program.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "rules/match.h"

namespace reversi::cli {

class MovePlayer {
 public:
  virtual ~MovePlayer() = default;
  // A move for the side to move (which has a legal move), or none when the
  // player gives up (end of input).
  virtual std::optional<Position> ChooseMove(const Match& match) = 0;
  virtual std::string Name() const = 0;
};

// "human" or "random"; the error names the accepted kinds.
std::unique_ptr<MovePlayer> MakePlayer(const std::string& kind, std::istream& in, std::ostream& out,
                                       std::uint64_t seed);
extern const char* const PLAYER_KINDS_HELP;

}  // namespace reversi::cli
