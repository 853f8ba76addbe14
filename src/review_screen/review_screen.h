#pragma once
// The review screen ("Review"): the game of the holders::ReviewSubject at any move,
// stepped with the arrow keys, the buttons or a tap on the graph; for the
// move shown its square and best move on the board, its class, values and
// both tactics in words; the analysis filled in by ReviewAnalysis with its
// progress, read once per frame without waiting.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"
#include "review/game_review.h"
#include "review_screen/graph_drawing.h"
#include "review_screen/review_analysis.h"
#include "review_screen/review_board_view.h"
#include "review_screen/wrapped_text.h"
#include "services/singleton.h"

namespace reversi::review_screen {

// The graph under the board; a tap shows the move under the finger.
class ReviewGraphView : public platform::Component {
 public:
  GraphFrame frame;  // relative to the view's object
  std::vector<review::GraphPoint> points;
  std::size_t moves = 0;
  std::size_t shownPly = 0;
  std::function<void(std::size_t)> onTap;

  void Draw(platform::DrawContext& dc) override;
  void OnPointerDown(const platform::PointerEvent& e) override;
};

class ReviewScreen : public services::SingletonComponent<ReviewScreen> {
 public:
  platform::Handle<ReviewBoardView> board;
  platform::Handle<ReviewGraphView> graph;
  platform::Handle<platform::Image> progressBar;  // its width follows the analysis
  float progressWidth = 0;
  // The lines under the board, top to bottom.
  platform::Handle<platform::Text> players, progress, moveLine, classLine, values, played, bestLine;
  platform::Handle<WrappedText> playedWords, bestWords;
  platform::Handle<platform::GameObject> playButton;  // shown where a match can start

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Show(std::size_t ply);  // 0: the start, N: after the N-th move
  void Step(int by) {
    Show(static_cast<std::size_t>(std::clamp<long>(static_cast<long>(shown_) + by, 0, Moves())));
  }
  void Back();
  // A match against the computer from the position shown, earning no points.
  void PlayFromHere();
  bool CanPlayFromHere() const;
  long Moves() const { return static_cast<long>(after_.size()) - 1; }
  std::size_t analysed() const { return analysed_; }

 private:
  void Refresh();  // the texts and marks of the move shown
  void ReadAnalysis();
  platform::Sequence BackToGames();
  std::vector<BoardSetup> after_;  // the position after each move, the start first
  std::vector<bool> byBlack_;      // the mover of each move
  std::vector<bool> open_;         // a side can still move, the start first
  bool fromStart_ = false;         // the game began at the usual start
  std::unique_ptr<ReviewAnalysis> analysis_;
  review::Reviews reviews_;
  std::size_t analysed_ = 0;
  std::size_t shown_ = 0;
  bool japanese_ = false;
  bool leaving_ = false;
};

}  // namespace reversi::review_screen
