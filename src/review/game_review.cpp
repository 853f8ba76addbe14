// The analysis of the moves of a game, last first.
#include "review/game_review.h"

#include <algorithm>

#include "tactics/annotation.h"

namespace reversi::review {

Parsed<ReviewedGame> ReadGame(const BoardSetup& start, const std::vector<Position>& moves) {
  ReviewedGame game{start, moves, {}, {}};
  Annotator annotator(start);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const auto move = annotator.Play(moves[i]);
    if (!move) {
      return {std::nullopt,
              "move " + std::to_string(i + 1) + " (" + SquareName(moves[i]) + "): " + move.error};
    }
    game.played.push_back(move.value->played);
    const std::optional<CutInInfo>& chosen = move.value->tactics.chosen;
    game.tactics.push_back(chosen ? Tactic(TacticsList::TacticsInfo{chosen->tactics, chosen->edge})
                                  : std::nullopt);
  }
  return {std::move(game), ""};
}

double BlackValueAfter(const MoveReview& move) { return move.isBlack ? move.value : -move.value; }

ReviewTotals Totals(const Reviews& reviews) {
  ReviewTotals totals;
  for (const auto& move : reviews) {
    if (!move) continue;
    SideTotals& side = move->isBlack ? totals.black : totals.white;
    ++side.moves;
    side.loss += move->loss;
    ++side.classes[static_cast<std::size_t>(move->moveClass)];
  }
  return totals;
}

GameReview::GameReview(const ai::WeightSource& weights, SearchDepths depths, ReviewedGame game)
    : game_(std::move(game)), ranker_(weights, depths), reviews_(game_.moves.size()) {}

bool GameReview::Run(const Progress& progress) {
  for (std::size_t i = game_.moves.size(); i-- > 0;) {
    {
      const std::lock_guard lock(mutex_);
      if (reviews_[i]) continue;
    }
    MoveReview move;
    try {
      move = Analyse(i);
    } catch (const AnalysisAborted&) {
      return false;
    }
    {
      const std::lock_guard lock(mutex_);
      reviews_[i] = move;
    }
    ++done_;
    if (progress) progress(done_.load(), Total());
  }
  return true;
}

Reviews GameReview::Snapshot() const {
  const std::lock_guard lock(mutex_);
  return reviews_;
}

MoveReview GameReview::Analyse(std::size_t index) {
  const std::span<const Position> before(game_.moves.data(), index);
  const PlayedMove& played = game_.played[index];
  const RankedMove best = BestMoves(ranker_, game_.start, before, 1).front();
  const int square = played.square.Square();
  const ValuedMove move = square == best.move.square
                              ? best.move
                              : ranker_.ValueOfMove(NodeAfter(game_.start, before), square);
  // A move as good as the best one counts as the best move.
  const bool bestPlayed = move.value >= best.move.value;
  MoveReview review;
  review.ply = played.ply;
  review.isBlack = played.isBlack;
  review.square = played.square;
  review.value = move.value;
  review.best = bestPlayed ? played.square : Position::FromSquare(best.move.square);
  review.bestValue = best.move.value;
  review.loss = std::max(0.0, best.move.value - move.value);
  review.moveClass = ClassOfLoss(review.loss);
  review.exact = best.move.exact && move.exact;
  review.tactic = game_.tactics[index];
  review.bestTactic = bestPlayed ? review.tactic : best.tactic;
  return review;
}

}  // namespace reversi::review
