#pragma once
// Self-play games of the computer player for the training set: each game
// opens with a few uniformly random moves, so that the games spread over
// positions that people seldom reach, then a level plays both sides. The
// games are records of the WTHOR layout (byte 6 black's final discs), the
// same whatever the thread count.
#include <vector>

#include "ai/weights.h"
#include "learning/game_records.h"
#include "learning/learn_log.h"

namespace reversi::learning {

struct SelfPlaySettings {
  int games = 1000;
  int level = 8;
  int minRandomMoves = 2;   // each game's random opening has a length drawn
  int maxRandomMoves = 12;  // uniformly from this range
  std::uint64_t seed = 1;
};

// Empty when interrupted. Progress counts games.
std::vector<Record> PlaySelfGames(const ai::WeightSource& weights, const SelfPlaySettings& settings,
                                  const JobContext& job);

}  // namespace reversi::learning
