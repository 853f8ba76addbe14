#pragma once
// The board redrawn at once for a position (a take-back, a match opened at
// its moves): the discs lying still, the squares' touch targets, and the
// stable-disc marks; no flip, no sound.
#include "rules/position_list.h"
#include "rules/reversi.h"

namespace reversi::game {

class BoardController;

void ShowPositionAtOnce(BoardController& board, const Reversi& position,
                        const OptionalPositions& stable);

}  // namespace reversi::game
