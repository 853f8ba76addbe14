// The review screen, built from its layout (assets/layouts/review.json): the
// heading and BACK, the players and the analysis's progress, the board, the
// lines about the move shown, the graph, and the step buttons; here the
// screen's behaviour is wired to them.
#include "review_screen/review_scene.h"

#include "platform/ui.h"
#include "review_screen/review_layout.h"
#include "review_screen/review_screen.h"
#include "review_screen/wrapped_text.h"
#include "screens/scene_names.h"
#include "screens/screen_base.h"

namespace reversi::review_screen {

using platform::GameObject;

void BuildReview(platform::Engine& e) {
  screens::BuildScreenBase(e);
  layout::Built built = layout::Build(e, "review.json", ReviewLayoutOptions());
  GameObject* root = built.Root();
  if (!root) return;
  auto* screen = root->AddComponent<ReviewScreen>();
  screen->playButton = built.Find("PlayFromHereButton");
  const auto line = [&built](const char* name) { return built.Get<platform::Text>(name); };
  screen->players = line("Players");
  screen->progress = line("Progress");
  screen->moveLine = line("MoveLine");
  screen->classLine = line("ClassLine");
  screen->values = line("Values");
  screen->played = line("Played");
  screen->bestLine = line("BestLine");
  screen->playedWords = built.Get<WrappedText>("PlayedWords");
  screen->bestWords = built.Get<WrappedText>("BestWords");
  screen->progressBar = built.Get<platform::Image>("ProgressBar");
  if (auto* track = built.Get<platform::Image>("ProgressTrack"))
    screen->progressWidth = track->size.x;
  screen->board = built.Get<ReviewBoardView>("ReviewBoard");
  screen->graph = built.Get<ReviewGraphView>("ReviewGraph");
}

void RegisterReviewScene(platform::Engine& e) {
  e.RegisterScene(screens::scene::REVIEW, BuildReview);
}

}  // namespace reversi::review_screen
