// The tactic of a move by replaying the game through the annotator.
#include "review/move_tactics.h"

#include "tactics/annotation.h"
#include "tactics/tactics_text.h"

namespace reversi::review {

// Detection depends on state the annotator gathers, so the earlier moves are fed in order before
// the asked one. Their results are dropped, as the caller vouches that they are legal.
Tactic TacticOfMove(const BoardSetup& start, std::span<const Position> played, Position square) {
  tactics::Annotator annotator(start);
  for (const Position& p : played) annotator.Play(p);
  const auto move = annotator.Play(square);
  // Covers both a refused move and a move for which no tactic was chosen.
  if (!move || !move.value->tactics.chosen) return std::nullopt;
  const tactics::CutInInfo& chosen = *move.value->tactics.chosen;
  return tactics::TacticsList::TacticsInfo{chosen.tactics, chosen.edge};
}

std::optional<TacticWords> WordsOf(const Tactic& tactic, bool japanese) {
  if (!tactic) return std::nullopt;
  const tactics::TacticsTextRow* row = tactics::FindTacticsText(*tactic);
  // A tactic without a text row still gets its code; name and description stay empty.
  if (!row) return TacticWords{std::string(tactics::TacticsName(tactic->tactics)), "", ""};
  const std::size_t language = japanese ? 0 : 1;
  return TacticWords{std::string(row->key), std::string(row->name[language]),
                     std::string(row->description[language])};
}

}  // namespace reversi::review
