#pragma once
// Replays a record move by move from any set-up position, making every pass
// explicit; an illegal move is an error naming its ply.
#include <optional>
#include <string>
#include <vector>

#include "records/transcript.h"
#include "rules/notation.h"

namespace reversi::records {

struct ColouredMove {
  bool isBlack = true;
  RecordMove move;
};

class LineReplay {
 public:
  explicit LineReplay(const BoardSetup& start = {});

  // Plays the next move. `isBlack` is the mover a record names (GGF); without
  // it the side to move plays. A move by the other side, or a square move of
  // a side that has none, follows an implied pass of the side that cannot
  // move. The error names the ply and says why; the replay is then unchanged.
  std::string Play(const RecordMove& move, std::optional<bool> isBlack = std::nullopt);
  // Plays a whole list; the first error stops it.
  std::string PlayAll(const std::vector<RecordMove>& moves);

  const BoardSetup& Start() const { return start_; }
  const BoardSetup& Current() const { return current_; }
  // Every move played so far, implied passes included, in order.
  const std::vector<ColouredMove>& Moves() const { return moves_; }
  // The positions before each move and the last one: Moves().size() + 1.
  const std::vector<BoardSetup>& Positions() const { return positions_; }
  bool HasMove(bool isBlack) const;
  bool IsFinished() const { return !HasMove(true) && !HasMove(false); }

 private:
  void Apply(const ColouredMove& move);

  BoardSetup start_;
  BoardSetup current_;
  std::vector<ColouredMove> moves_;
  std::vector<BoardSetup> positions_;
};

// Black's disc difference at the end with the empty squares given to the
// side ahead (split on a draw), as match results and WTHOR count.
int BlackMargin(const Reversi& board);

}  // namespace reversi::records
