/*
 * Maps a tactic, or an edge shape when the tactic is EDGE, to its row in the text table, and
 * copies that row's texts in one language into the panel.
 */
#include "tactics/tactics_text.h"

namespace reversi::tactics {

// The rows follow Tactics from ONE to REPEAT, then the edge shapes WING to BOMB.
static_assert(TACTICS_TEXTS[static_cast<std::size_t>(Tactics::REPEAT)].key == "REPEAT");
// EDGE is 25 and BOMB 3, so the shapes fill rows 25 to 28, up to the end of the table.
static_assert(
    TACTICS_TEXTS[static_cast<std::size_t>(Tactics::EDGE) + static_cast<std::size_t>(Edge::BOMB)]
        .key == "BOMB");

const TacticsTextRow* FindTacticsText(const TacticsList::TacticsInfo& info) {
  const auto tactics = static_cast<std::int32_t>(info.tactics);
  if (tactics >= static_cast<std::int32_t>(Tactics::ONE) &&
      tactics <= static_cast<std::int32_t>(Tactics::REPEAT)) {
    return &TACTICS_TEXTS[static_cast<std::size_t>(tactics)];
  }
  // EDGE has no row of its own: its number is the base to which the shape is added, so EDGE with
  // MOUNT gives 25 + 2 = 27.
  const auto edge = static_cast<std::int32_t>(info.edge);
  if (info.tactics == Tactics::EDGE && edge >= static_cast<std::int32_t>(Edge::WING) &&
      edge <= static_cast<std::int32_t>(Edge::BOMB)) {
    return &TACTICS_TEXTS[static_cast<std::size_t>(Tactics::EDGE) + static_cast<std::size_t>(edge)];
  }
  return nullptr;
}

void TacticsText::SetTacticsText(const TacticsList::TacticsInfo& info, bool isLanguageJapanese) {
  const std::size_t language = isLanguageJapanese ? 0 : 1;
  if (const TacticsTextRow* row = FindTacticsText(info)) {
    tactics.text = row->name[language];
    description.text = row->description[language];
  }
  tactics.fontSize = isLanguageJapanese ? TCT_FONT_SIZE_JP : TCT_FONT_SIZE_EN;
  description.fontSize = isLanguageJapanese ? DSC_FONT_SIZE_JP : DSC_FONT_SIZE_EN;
}

}  // namespace reversi::tactics
