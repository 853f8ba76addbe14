/*
 * Plays out games in parallel and returns them as records in game order. A worker keeps one search
 * for the games it takes, while a game gets its own board and generator, and its result goes to
 * the slot of its index, so the slots need no lock.
 */
#include "learning/self_play.h"

#include <memory>

#include "ai/search.h"
#include "learning/parallel.h"
#include "learning/progress_meter.h"
#include "learning/split_mix.h"

namespace reversi::learning {
namespace {

Record PlayGame(ai::AISearch& search, const SelfPlaySettings& settings, std::uint64_t game) {
  // Seeding from the game number ties the random opening to the game, not to the worker that plays
  // it.
  SplitMix rng{settings.seed * 0x2545f4914f6cdd1dULL + game};
  const int span = settings.maxRandomMoves - settings.minRandomMoves + 1;
  // Both ends count: 2 and 12 give a span of 11, a draw of 0 to 10 and so 2 to 12 random moves.
  const int randomMoves = settings.minRandomMoves + static_cast<int>(rng.Below(span));
  Record record{};
  auto board = std::make_unique<ai::Board>();
  board->InitReversi();
  for (int ply = 0; !board->IsFinished(); ++ply) {
    int square;
    if (ply < randomMoves) {
      ai::SquareList moves;
      board->GetMobilityInto(moves);
      square = moves[static_cast<int>(rng.Below(moves.size()))];
    } else {
      std::array<Stone, 64> squares{};
      for (int sq = 0; sq < 64; ++sq) squares[sq] = board->GetStone(sq / 8, sq % 8);
      search.SetPosition(squares, board->IsBlackTurn());
      search.SetAiTurnToCurrent();
      square = search.Search().Square();
    }
    // Row and column count from 1 in the decimal digits: square 19 is row 2, column 3 and becomes
    // 34.
    record[RECORD_BEGIN + ply] = static_cast<std::uint8_t>(10 * (square / 8 + 1) + square % 8 + 1);
    board->PutStone(square / 8, square % 8);
  }
  record[RESULT_INDEX] = static_cast<std::uint8_t>(board->BlackCount());
  return record;
}

}  // namespace

std::vector<Record> PlaySelfGames(const ai::WeightSource& weights, const SelfPlaySettings& settings,
                                  const JobContext& job) {
  const int threads = job.Threads();
  std::vector<std::unique_ptr<ai::AISearch>> searches(threads);
  std::vector<Record> records(settings.games);
  ProgressMeter meter(job, "self-play", settings.games);
  ParallelForWorkers(settings.games, threads, [&](int game, int worker) {
    if (job.Aborted()) return;
    if (!searches[worker])
      searches[worker] = std::make_unique<ai::AISearch>(weights, settings.level);
    records[game] = PlayGame(*searches[worker], settings, static_cast<std::uint64_t>(game));
    meter.Add(1);
  });
  // Games skipped after an abort are still zero-filled records, so the whole batch is dropped.
  if (job.Aborted()) return {};
  return records;
}

}  // namespace reversi::learning
