#pragma once
// GGF, the game servers' record format: "(;GM[Othello]PB[..]..BO[8 <64> *]
// B[f5]W[d6/-1.5/3.2]..;)". A file may hold several games. Tags this code
// does not interpret are kept in their order, so a game read and written
// back loses nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/line_replay.h"
#include "records/transcript.h"
#include "rules/notation.h"

namespace reversi::records {

struct GgfTag {
  std::string name;   // upper-case letters: "PB", "RE", ...
  std::string value;  // unescaped
  friend bool operator==(const GgfTag&, const GgfTag&) = default;
};

// B[..] or W[..]: the move and the optional evaluation and time, kept as written.
struct GgfMove {
  bool isBlack = true;
  RecordMove move;
  std::string eval;
  std::string time;
  friend bool operator==(const GgfMove&, const GgfMove&) = default;
};

struct GgfGame {
  std::vector<GgfTag> tags;  // every tag but BO, B and W, in file order
  BoardSetup start;          // BO; the usual start when the record has none
  std::vector<GgfMove> moves;

  // The value of a tag, or empty when absent.
  std::string Tag(std::string_view name) const;
  // Replaces the tag's value, or adds the tag at the end.
  void SetTag(std::string_view name, std::string value);
};

// Every game of a text; the error names the game and what is wrong with it
// (an unclosed bracket, a bad board, a bad move).
Parsed<std::vector<GgfGame>> ParseGgf(std::string_view text);

// One game on one line: the tags in order, then BO, then the moves.
std::string WriteGgf(const GgfGame& game);

// RE: black's disc difference "+12", "-4" or "0", optionally followed by
// ":r" (resigned), ":t" (time) or ":s" (agreed); the margin is read from it.
std::string ResultText(int blackMargin);
std::optional<int> ResultMargin(std::string_view value);

// "8 <64 squares> <side>" with '-' empty, '*' black, 'O' white.
std::string BoardTag(const BoardSetup& setup);
Parsed<BoardSetup> ParseBoardTag(std::string_view value);

// Replays the game's moves from its start, checking each one (passes must be
// written, as GGF does); the error names the ply.
Parsed<LineReplay> ReplayGgf(const GgfGame& game);

// A GGF game from a replay: GM, TY and RE (black's margin when finished)
// and every move with its passes.
GgfGame GgfFromReplay(const LineReplay& replay);

}  // namespace reversi::records
