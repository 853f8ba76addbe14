// The analysis of the moves of a game, last first.
#include "review/game_review.h"

#include <algorithm>
#include <thread>

#include "tactics/annotation.h"

namespace reversi::review {

// Checks a move list against the rules, then values its moves on one or more threads and totals
// the losses by side. ReadGame builds the game that a GameReview takes over. Run lists the moves
// without a review and lets each thread draw from that list through Work, which stores what
// Analyse returns. Results sit behind one mutex and progress reports behind another, so a progress
// callback may call Snapshot.
Parsed<ReviewedGame> ReadGame(const BoardSetup& start, const std::vector<Position>& moves) {
  ReviewedGame game{start, moves, {}, {}};
  tactics::Annotator annotator(start);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const auto move = annotator.Play(moves[i]);
    if (!move) {
      return {std::nullopt,
              "move " + std::to_string(i + 1) + " (" + SquareName(moves[i]) + "): " + move.error};
    }
    game.played.push_back(move.value->played);
    const std::optional<tactics::CutInInfo>& chosen = move.value->tactics.chosen;
    game.tactics.push_back(
        chosen ? Tactic(tactics::TacticsList::TacticsInfo{chosen->tactics, chosen->edge})
               : std::nullopt);
  }
  return {std::move(game), ""};
}

// Values are from the mover's view, so a white move worth 6 is -6 for black.
double BlackValueAfter(const MoveReview& move) { return move.isBlack ? move.value : -move.value; }

ReviewTotals Totals(const Reviews& reviews) {
  ReviewTotals totals;
  for (const auto& move : reviews) {
    // Moves without a review are left out, so totals taken during a run are partial.
    if (!move) continue;
    SideTotals& side = move->isBlack ? totals.black : totals.white;
    ++side.moves;
    side.loss += move->loss;
    ++side.classes[static_cast<std::size_t>(move->moveClass)];
  }
  return totals;
}

GameReview::GameReview(const ai::WeightSource& weights, SearchDepths depths, ReviewedGame game,
                       int threads)
    : game_(std::move(game)), reviews_(game_.moves.size()) {
  // At least one ranker is made, since Run uses the first without a check. They all share
  // `solved_`, which is declared before `rankers_` and so outlives them.
  for (int i = 0; i < std::max(threads, 1); ++i) {
    rankers_.push_back(std::make_unique<MoveRanker>(weights, depths, &solved_));
  }
}

void GameReview::RequestAbort() {
  for (auto& ranker : rankers_) ranker->RequestAbort();
}

void GameReview::ClearAbort() {
  for (auto& ranker : rankers_) ranker->ClearAbort();
}

bool GameReview::Run(const Progress& progress) {
  std::vector<std::size_t> pending;
  {
    const std::lock_guard lock(mutex_);
    for (std::size_t i = reviews_.size(); i-- > 0;) {
      if (!reviews_[i]) pending.push_back(i);
    }
  }
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> helpers;
  std::atomic<bool> complete{true};
  // The calling thread works with ranker 0 and each helper with its own, because a ranker's
  // searches hold the position being valued.
  for (std::size_t t = 1; t < rankers_.size(); ++t) {
    helpers.emplace_back([&, t] {
      if (!Work(*rankers_[t], pending, next, progress)) complete.store(false);
    });
  }
  if (!Work(*rankers_[0], pending, next, progress)) complete.store(false);
  // The helpers use this function's locals by reference, so they must end before it returns.
  for (std::thread& helper : helpers) helper.join();
  return complete.load();
}

bool GameReview::Work(MoveRanker& ranker, const std::vector<std::size_t>& pending,
                      std::atomic<std::size_t>& next, const Progress& progress) {
  // The atomic increment gives each pending entry to one thread only. On an abort the entry taken
  // stays without a review, and a later Run lists it again.
  for (std::size_t k = next++; k < pending.size(); k = next++) {
    const std::size_t i = pending[k];
    MoveReview move;
    try {
      move = Analyse(ranker, i);
    } catch (const AnalysisAborted&) {
      // The other threads stop too.
      RequestAbort();
      // The abort flags stay set, so ClearAbort has to come before the next Run.
      return false;
    }
    {
      const std::lock_guard lock(mutex_);
      reviews_[i] = move;
    }
    // Counted under the progress lock, so that the reports come in order.
    const std::lock_guard lock(progressMutex_);
    // The count carries over between runs: if 10 moves were done before an abort, the resumed run
    // first reports 11.
    const std::size_t done = ++done_;
    if (progress) progress(done, Total());
  }
  return true;
}

Reviews GameReview::Snapshot() const {
  const std::lock_guard lock(mutex_);
  return reviews_;
}

MoveReview GameReview::Analyse(MoveRanker& ranker, std::size_t index) const {
  // Holds the moves before this one, so it is empty for index 0.
  const std::span<const Position> before(game_.moves.data(), index);
  const PlayedMove& played = game_.played[index];
  const RankedMove best = BestMoves(ranker, game_.start, before, 1).front();
  const int square = played.square.Square();
  // Reusing the best move's value saves a second valuation and makes the loss exactly 0.
  const ValuedMove move = square == best.move.square
                              ? best.move
                              : ranker.ValueOfMove(NodeAfter(game_.start, before), square);
  // A move as good as the best one counts as the best move.
  const bool bestPlayed = move.value >= best.move.value;
  MoveReview review;
  review.ply = played.ply;
  review.isBlack = played.isBlack;
  review.square = played.square;
  review.value = move.value;
  review.best = bestPlayed ? played.square : Position::FromSquare(best.move.square);
  review.bestValue = best.move.value;
  // A separate search can value the played move above the best one: 3.5 against 3.0 gives loss 0,
  // not -0.5.
  review.loss = std::max(0.0, best.move.value - move.value);
  review.moveClass = ClassOfLoss(review.loss);
  review.exact = best.move.exact && move.exact;
  review.tactic = game_.tactics[index];
  review.bestTactic = bestPlayed ? review.tactic : best.tactic;
  return review;
}

}  // namespace reversi::review
