#pragma once
// The improvement step of Optimize: in every record the moves from byte 56
// on (the 49th move on, twelve empty squares) are replaced by the play of
// the exact endgame search for whichever side is to move, and byte 6 by the
// black disc count at the end of that play.
#include <string>

#include "learning/game_records.h"
#include "learning/learn_log.h"

namespace reversi::learning {

// The moves of one record rewritten with `player` (a computer player of the
// one-argument constructor, depth 6, exact from 12 empties); false when the
// search gave a move that is not legal (the record is then unchanged).
class EndgamePlayer;

// Rewrites every record of `book`, file by file, logging "file fin" after
// each file; the records of a file are shared among the job's threads, each
// with its own computer player on `weightFile` (zero weights when it is
// missing or short: the endgame search does not use them). False when
// aborted.
bool RewriteEndgames(RecordBook& book, const std::string& weightFile, const JobContext& job);

}  // namespace reversi::learning
