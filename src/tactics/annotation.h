#pragma once
// A recorded game annotated move by move with the tactics recognised, from
// the start or from a given position, with passes implied as game records
// store them.
#include "rules/replay.h"
#include "tactics/tactics_session.h"
#include "tactics/tactics_text.h"

namespace reversi::tactics {

struct AnnotatedMove {
  PlayedMove played;  // mover, square, flips, counts, pass and end after it
  MoveTactics tactics;
};

class Annotator {
 public:
  // A fresh detector on `start`; the turn count is taken as discs - 4.
  explicit Annotator(const BoardSetup& start = {});
  Annotator(const Annotator&) = delete;
  Annotator& operator=(const Annotator&) = delete;

  // Plays the next move, implying a pass first when the side to move has
  // none; the error says why a move is not playable, as a replay does.
  Parsed<AnnotatedMove> Play(Position square);

  const TacticsList& tacticsList() const { return session_.tacticsList(); }

 private:
  GameReplay replay_;  // the rules' account of each move
  Match match_;        // the same game, followed by the recognition
  TacticsSession session_;
};

}  // namespace reversi::tactics
