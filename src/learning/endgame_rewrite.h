#pragma once
// The improvement step of Optimize: in every record the moves from byte 56
// on (the 49th move on, twelve empty squares left) are replaced by the play
// of the exact endgame search for whichever side is to move, and byte 6 by
// the black disc count at the end of that play.
#include <string>

#include "ai/search.h"
#include "learning/game_records.h"
#include "learning/learn_log.h"

namespace reversi::learning {

// One record rewritten with `player` (one-argument constructor: depth 6,
// exact from 12 empties), exactly as Optimize's endgame step. None when it went
// well, else why the record was left unchanged (the search answered a move
// that is not legal).
std::optional<std::string> RewriteEndgame(Record& record, ai::AISearch& player);

// Rewrites every record of `book` (records that passed CheckRecord), file
// by file, logging "file fin" after each file. The records of a file are
// shared among the job's threads, each with a computer player of its own on
// `weightFile` (zero weights when it is missing or short, with a warning:
// the exact endgame search does not use them). Progress counts records.
// False when aborted (the records are then partly rewritten).
bool RewriteEndgames(RecordBook& book, const std::string& weightFile, const JobContext& job);

}  // namespace reversi::learning
