/*
 * Builds groups of sibling positions by playing every legal move of sampled parents. A first pass
 * counts the parents in range to set the share, and a second picks them by hash and plays their
 * moves. The children then go through KeepOnce, with the group number in place of a game and the
 * move's number in place of a ply.
 */
#include "learning/train_siblings.h"

#include <algorithm>
#include <bit>

#include "learning/board_symmetry.h"
#include "learning/split_mix.h"
#include "rules/bitboard.h"

namespace reversi::learning {
namespace {

// The limits are for the children, which have one empty square fewer: 14 to 51 there means parents
// of 15 to 52.
bool InParentRange(const TrainPosition& p, const SiblingSettings& s) {
  return !p.finished && p.empties > s.minEmpties && p.empties <= s.maxEmpties + 1;
}

bool Chosen(const TrainPosition& p, double share, std::uint64_t seed) {
  const std::uint64_t h =
      SplitMix::Mix(SplitMix::Mix(p.discs.black ^ seed * 0x2545f4914f6cdd1dULL) ^ p.discs.white ^
                    (p.blackToMove ? 1u : 0u));
  return static_cast<double>(h >> 11) * 0x1.0p-53 < share;
}

// The position after `square`, with the side to move after it (the mover
// again when the other side must pass).
Occurrence Play(const TrainPosition& p, int square, std::uint32_t group, std::uint8_t ply) {
  const bitboard::Bits own = p.blackToMove ? p.discs.black : p.discs.white;
  const bitboard::Bits opp = p.blackToMove ? p.discs.white : p.discs.black;
  const bitboard::Bits flips = bitboard::Flips(own, opp, square);
  const bitboard::Bits mine = own | flips | bitboard::Bit(square);
  const bitboard::Bits theirs = opp & ~flips;
  const bool theyMove = bitboard::Mobility(theirs, mine) != 0;
  const bool iMove = bitboard::Mobility(mine, theirs) != 0;
  const DiscBoards after = p.blackToMove ? DiscBoards{mine, theirs} : DiscBoards{theirs, mine};
  // If the opponent cannot reply, the mover goes on; if neither can move, the position is finished
  // and the mover stays recorded.
  const bool blackNext = theyMove ? !p.blackToMove : p.blackToMove;
  return {Canonical(after), blackNext, !theyMove && !iMove, group, ply};
}

}  // namespace

TrainSet SiblingGroups(const TrainSet& set, const SiblingSettings& settings,
                       const JobContext& job) {
  long long inRange = 0;
  for (const TrainPosition& p : set.positions) inRange += InParentRange(p, settings) ? 1 : 0;
  // With 400000 parents in range and 100000 wanted the share is 0.25.
  const double share =
      inRange == 0 ? 0.0 : std::min(1.0, static_cast<double>(settings.parents) / inRange);
  std::vector<Occurrence> children;
  std::vector<bool> heldOut;
  for (const TrainPosition& p : set.positions) {
    if (!InParentRange(p, settings) || !Chosen(p, share, settings.seed)) continue;
    const bitboard::Bits own = p.blackToMove ? p.discs.black : p.discs.white;
    const bitboard::Bits opp = p.blackToMove ? p.discs.white : p.discs.black;
    bitboard::Bits moves = bitboard::Mobility(own, opp);
    if (moves == 0) continue;
    // A group's number is its index in heldOut, so exactly one flag is pushed per group, and
    // parents without a move are passed over before this.
    const auto group = static_cast<std::uint32_t>(heldOut.size());
    std::uint8_t ply = 0;
    for (; moves; moves &= moves - 1) {
      children.push_back(Play(p, std::countr_zero(moves), group, ply++));
    }
    heldOut.push_back(p.heldOut);
  }
  job.Log("sibling groups: " + std::to_string(heldOut.size()) + ", positions " +
          std::to_string(children.size()));
  TrainSet groups = KeepOnce(std::move(children), std::move(heldOut));
  for (TrainPosition& p : groups.positions) {
    // LabelSearch passes over finished positions, so their disc difference is entered here as an
    // exact label; the others stay unlabelled.
    if (!p.finished) continue;
    p.target = static_cast<float>(FinalDifference(p.discs));
    p.kind = LabelKind::EXACT;
  }
  return groups;
}

// Unused places are dropped, but an index can come twice when two moves of the parent give
// symmetric positions.
std::vector<std::uint32_t> GroupMembers(const TrainSet& groups, std::size_t g) {
  std::vector<std::uint32_t> members;
  for (std::uint32_t i : groups.games[g]) {
    if (i != NO_POSITION) members.push_back(i);
  }
  return members;
}

}  // namespace reversi::learning
