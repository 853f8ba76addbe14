/*
 * Replaces the last moves of recorded games with those the search finds, and sets each result to
 * the black stones at the end. RewriteEndgame replays one record on a player, then searches move
 * by move; RewriteEndgames spreads the book over worker threads, file by file, with one player per
 * worker. A record whose search gives an illegal move is put back and reported, while an abort
 * ends the whole run.
 */
#include "learning/endgame_rewrite.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

#include "ai/weights.h"
#include "learning/parallel.h"

namespace reversi::learning {
namespace {

constexpr std::size_t FIRST_SEARCHED = 56;  // byte of the 49th move

bool IsLegal(const ai::Board& board, Position p) {
  if (!p.IsOnBoard()) return false;
  // With no list of moves nothing counts as legal, so the caller stops before a stone is placed.
  const auto moves = board.GetMobility();
  return moves && std::find(moves->begin(), moves->end(), p.Square()) != moves->end();
}

}  // namespace

std::optional<std::string> RewriteEndgame(Record& record, ai::AISearch& player) {
  const Record original = record;
  player.InitReversi();
  for (std::size_t k = RECORD_BEGIN; k < RECORD_SIZE; ++k) {
    if (k < FIRST_SEARCHED) {
      const std::uint8_t m = record[k];
      // A zero ends the game early: nothing is searched, and the result is counted from the
      // position reached.
      if (m == 0) break;
      // A move byte holds row and column from 1 as decimal digits: 56 is row 4, column 5 counted
      // from 0. The searched moves are packed the same way below.
      player.PutStone(m / 10 - 1, m % 10 - 1);
    } else {
      // One player makes the moves of both colours, so its turn is set again before each search.
      player.SetAiTurnToCurrent();
      const Position p = player.SearchR();
      if (!IsLegal(player.GetBoard(), p)) {
        // Earlier searched moves are already in the record, so the whole copy goes back, not just
        // this byte.
        record = original;
        player.InitReversi();
        return "the endgame search answered (" + std::to_string(p.row) + ", " +
               std::to_string(p.col) + "), not a legal move, at move " +
               std::to_string(k - RECORD_BEGIN + 1);
      }
      player.PutStone(p.row, p.col);
      record[k] = static_cast<std::uint8_t>(10 * (p.row + 1) + (p.col + 1));
    }
    if (player.IsFinished()) {
      // Clears leftovers of the old game when the new one ends sooner.
      std::fill(record.begin() + static_cast<std::ptrdiff_t>(k) + 1, record.end(), 0);
      break;
    }
  }
  record[RESULT_INDEX] = static_cast<std::uint8_t>(player.CountBlackStone());
  player.InitReversi();
  return std::nullopt;
}

bool RewriteEndgames(RecordBook& book, const std::string& weightFile, const JobContext& job) {
  ai::WeightSource weights;
  try {
    weights = ai::LoadWeightFile(weightFile);
  } catch (const ai::WeightFileError& e) {
    job.Warn(std::string(e.what()) + "; the endgame search plays with zero weights");
    weights = {"zero weights", ai::UniformWeightBytes(0.0f)};
  }
  const int threads = job.Threads();
  // Players are made when a worker first needs one and then reused; RewriteEndgame resets the
  // board at both ends, so no game leaks into the next.
  std::vector<std::unique_ptr<ai::AISearch>> players(threads);
  // The search polls the job's abort flag and stops with SearchAborted.
  const std::shared_ptr<const std::atomic<bool>> abort(job.abort, [](const std::atomic<bool>*) {});
  std::mutex warnings;
  const auto start = std::chrono::steady_clock::now();
  std::atomic<long long> done{0};
  const long long total = static_cast<long long>(book.records.size());
  std::size_t begin = 0;
  for (std::uint32_t file = 0; file < book.files.size(); ++file) {
    // Relies on the records lying grouped by file, in the order of book.files. A file without
    // records gives an empty range and no chunks.
    std::size_t end = begin;
    while (end < book.records.size() && book.origins[end].file == file) ++end;
    constexpr std::size_t CHUNK = 8;
    // Rounds up: 20 records give (20 + 7) / 8 = 3 chunks, the last with 4 records.
    const int chunks = static_cast<int>((end - begin + CHUNK - 1) / CHUNK);
    bool aborted = false;
    try {
      ParallelForWorkers(chunks, threads, [&](int chunk, int worker) {
        auto& player = players[worker];
        if (!player) {
          player = std::make_unique<ai::AISearch>(weights);
          if (abort) player->SetAbortFlag(abort);
        }
        const std::size_t from = begin + chunk * CHUNK;
        const std::size_t to = std::min(end, from + CHUNK);
        for (std::size_t r = from; r < to; ++r) {
          // Chunks do not overlap, so workers change their records without a lock; only the
          // warnings are serialised.
          if (const auto problem = RewriteEndgame(book.records[r], *player)) {
            std::lock_guard guard(warnings);
            job.Warn(book.Where(r) + ": " + *problem + "; the record is kept as it was");
          }
        }
        // fetch_add returns the count before the addition, so the chunk's own share is added again
        // to get the new total.
        const long long now =
            done.fetch_add(static_cast<long long>(to - from)) + static_cast<long long>(to - from);
        // Reports come from one worker only, so they never overlap, though the count covers all
        // workers.
        if (worker == 0) {
          const double seconds =
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          job.Report({"optimize", now, total, seconds, "records"});
        }
      });
    } catch (const ai::SearchAborted&) {
      aborted = true;
    }
    // After false the book is a mixture: some records are rewritten, others untouched, and one
    // stopped in mid-search may be partly changed.
    if (aborted || job.Aborted()) return false;
    job.Log("file fin");
    begin = end;
  }
  return true;
}

}  // namespace reversi::learning
