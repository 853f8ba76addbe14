#pragma once
// The tactic a move is recognised as by the match's own detection, which
// depends on the game so far (stable discs, the history of cut-ins): the
// detection follows the game from its start to the move.
#include <optional>
#include <span>
#include <string>

#include "rules/notation.h"
#include "tactics/tactics_list.h"

namespace reversi::review {

using Tactic =
    std::optional<tactics::TacticsList::TacticsInfo>;  // none when nothing was recognised

// The tactic of playing `square` after `played` from `start`, all legal.
Tactic TacticOfMove(const BoardSetup& start, std::span<const Position> played, Position square);

// How the tactic is written: its upper-case name ("CORNER"; the edge shape
// for EDGE), and its name and one-line description in the language.
struct TacticWords {
  std::string code;
  std::string name;
  std::string description;
};
std::optional<TacticWords> WordsOf(const Tactic& tactic, bool japanese);

}  // namespace reversi::review
