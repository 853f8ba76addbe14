#pragma once
// The review of the match that the result dialog's REVIEW opens.
namespace reversi::game {

class GameController;

// Makes the match the game the review screen shows next.
void SetReviewSubject(const GameController& game);

}  // namespace reversi::game
