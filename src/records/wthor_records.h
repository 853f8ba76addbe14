#pragma once
// WTHOR records as GGF games and back, and the WTHOR file writer. A game
// read from WTHOR keeps every field of its record in tags (TN tournament,
// NB and NW player numbers, RE from black's stored score, TH the theoretical
// score), so WTHOR -> GGF -> WTHOR gives the same bytes.
#include <cstdint>
#include <vector>

#include "records/ggf.h"
#include "rules/wthor.h"

namespace reversi::records {

// The record as a GGF game of `year`, with its passes written; the error
// names a bad move byte or an illegal move.
Parsed<GgfGame> GgfFromWthor(const wthor::Game& game, int year);

// A GGF game from the usual start as a WTHOR record. Byte 6 is black's discs
// with the empties given to the winner: from the replay when the game is
// over, else from RE (an unfinished record keeps its result), else from the
// last position. Byte 7 is TH when present, else byte 6.
Parsed<wthor::Game> WthorFromGgf(const GgfGame& game);

// A whole file: the 16-byte header (its game count set to the records') and
// the 68-byte records.
std::vector<std::uint8_t> WthorFileBytes(wthor::Header header,
                                         const std::vector<wthor::Game>& games);

}  // namespace reversi::records
