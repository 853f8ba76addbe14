#pragma once
// One match of the game as a GGF game: the players (the person, the computer
// with its level, or two people), the date, the result and the moves; and
// what a list shows of such a game read back.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "records/ggf.h"

namespace reversi::games {

struct MatchFacts {
  bool vsComputer = true;
  int level = 1;              // the computer's, 1-12
  bool personIsBlack = true;  // against the computer
  std::time_t date = 0;       // when the match ended or was left
};

// The GGF game of a match from the usual start: PC, DT, PB, PW, TY, RE (only
// when the game is over) and the moves. The error names an illegal move.
Parsed<records::GgfGame> GgfOfMatch(const MatchFacts& facts, const std::vector<Position>& moves);

// What a kept game says about itself, from its tags and its moves.
struct GameSummary {
  std::optional<MatchFacts> facts;  // none: a game not written by this program
  std::string black, white;         // the players' names as written
  std::optional<int> blackMargin;   // none: unfinished
  std::time_t date = 0;             // 0 when the game has no readable date
  int moves = 0;
};
GameSummary SummaryOf(const records::GgfGame& game);

// "2026.12.25_20:53:58.UTC", the game servers' form of DT, and back.
std::string DateTag(std::time_t date);
std::optional<std::time_t> ParseDateTag(const std::string& value);

}  // namespace reversi::games
