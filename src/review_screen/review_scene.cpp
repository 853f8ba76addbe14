// The layout of the review screen at 540 x 960: the heading and BACK, the
// players and the analysis's progress, the board, the lines about the move
// shown, the graph, and the step buttons.
#include "review_screen/review_scene.h"

#include <string>

#include "front/front_layout.h"
#include "holders/option_holder.h"
#include "platform/ui.h"
#include "review_screen/review_screen.h"
#include "review_screen/wrapped_text.h"
#include "screens/button_sound.h"
#include "screens/review_texts.h"
#include "screens/scene_names.h"

namespace reversi::review_screen {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

constexpr int ORDER = screens::layer::CONTENT;
constexpr float BOARD_Y = 160;
constexpr float BOARD_SIZE = 380;
constexpr float GRAPH_Y = -336;
constexpr float PROGRESS_WIDTH = 460;

platform::Handle<platform::Text> Line(
    Engine& e, GameObject* root, const std::string& name, Vec2 at, float size, bool bold = false,
    platform::TextStyle::Align align = platform::TextStyle::Align::Center) {
  GameObject* o = platform::CreateText(e, name, root, at, "", size, Color::Rgb(0xffffff));
  auto* text = o->GetComponent<platform::Text>();
  text->order = ORDER + 10;
  text->style.bold = bold;
  text->style.align = align;
  return text;
}

// A tactic's description: up to three lines under its name.
platform::Handle<WrappedText> Words(Engine& e, GameObject* root, const std::string& name, float y) {
  GameObject* o = e.CreateObject(name, root);
  o->localPosition = {0, y, 0};
  auto* text = o->AddComponent<WrappedText>();
  text->width = 500;
  text->lineHeight = 18;
  text->style.size = 15;
  text->color = Color::Rgb(0xcfe8dc);
  text->order = ORDER + 10;
  return text;
}

void StepButton(Engine& e, GameObject* root, ReviewScreen& screen, const std::string& name, float x,
                const std::string& caption, int by) {
  GameObject* o =
      platform::CreateButton(e, name, root, {x, -442}, {104, 54}, caption, Color::Rgb(0x2c5a48));
  o->GetComponent<platform::Image>()->order = ORDER + 10;
  o->GetComponentInChildren<platform::Text>()->order = ORDER + 11;
  platform::Handle<ReviewScreen> self(&screen);
  o->GetComponent<platform::Button>()->onClick.AddListener([self, by] {
    screens::PlayButtonSound(services::SoundManager::ACCEPT);
    if (ReviewScreen* s = self.get()) s->Step(by);
  });
}

}  // namespace

void BuildReview(Engine& e) {
  screens::BuildScreenBase(e);
  const bool japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  const auto T = [japanese](const char* key) { return services::Texts(key).In(japanese); };
  GameObject* root = e.CreateObject("ReviewScreen");
  auto* screen = root->AddComponent<ReviewScreen>();

  Line(e, root, "Heading", {0, 442}, 30, true)->text = T("review.title");
  GameObject* back = platform::CreateButton(e, "BackButton", root, {-200, 440}, {112, 50},
                                            T("review.back"), Color::Rgb(0x4a5a66));
  back->GetComponent<platform::Image>()->order = ORDER + 10;
  back->GetComponentInChildren<platform::Text>()->order = ORDER + 11;
  platform::Handle<ReviewScreen> self(screen);
  back->GetComponent<platform::Button>()->onClick.AddListener([self] {
    if (ReviewScreen* s = self.get()) s->Back();
  });
  GameObject* play = platform::CreateButton(e, "PlayFromHereButton", root, {180, 440}, {150, 50},
                                            T("review.play"), Color::Rgb(0x2f7bd8));
  play->GetComponent<platform::Image>()->order = ORDER + 10;
  play->GetComponentInChildren<platform::Text>()->order = ORDER + 11;
  play->GetComponent<platform::Button>()->onClick.AddListener([self] {
    if (ReviewScreen* s = self.get()) s->PlayFromHere();
  });
  screen->playButton = play;
  screen->players = Line(e, root, "Players", {0, 409}, 19);
  screen->progress = Line(e, root, "Progress", {0, 389}, 16);
  GameObject* track = platform::CreateImage(e, "ProgressTrack", root, {0, 374}, {PROGRESS_WIDTH, 8},
                                            Color::Rgb(0x0b2a21), 4);
  track->GetComponent<platform::Image>()->order = ORDER + 1;
  GameObject* bar =
      platform::CreateImage(e, "ProgressBar", track, {0, 0}, {0, 8}, Color::Rgb(0xf2c14e), 4);
  bar->GetComponent<platform::Image>()->order = ORDER + 2;
  screen->progressBar = bar->GetComponent<platform::Image>();
  screen->progressWidth = PROGRESS_WIDTH;

  GameObject* boardObject = e.CreateObject("ReviewBoard", root);
  boardObject->localPosition = {0, BOARD_Y, 0};
  auto* board = boardObject->AddComponent<ReviewBoardView>();
  board->size = BOARD_SIZE;
  board->order = ORDER + 2;
  screen->board = board;

  using Align = platform::TextStyle::Align;
  screen->moveLine = Line(e, root, "MoveLine", {-250, -66}, 22, true, Align::Left);
  screen->classLine = Line(e, root, "ClassLine", {250, -66}, 22, true, Align::Right);
  screen->values = Line(e, root, "Values", {0, -92}, 16);
  screen->played = Line(e, root, "Played", {0, -116}, 17, true);
  screen->playedWords = Words(e, root, "PlayedWords", -136);
  screen->bestLine = Line(e, root, "BestLine", {0, -204}, 17, true);
  screen->bestWords = Words(e, root, "BestWords", -224);

  GameObject* graphObject = e.CreateObject("ReviewGraph", root);
  graphObject->localPosition = {0, GRAPH_Y, 0};
  platform::CreateImage(e, "Plate", graphObject, {0, -2}, {520, 108}, Color::Rgb(0x0b2a21), 10)
      ->GetComponent<platform::Image>()
      ->order = ORDER;
  auto* graph = graphObject->AddComponent<ReviewGraphView>();
  graph->frame = {-218, 246, 38, -36, 0.55f, ORDER + 1, true};
  graphObject->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, Vec2{500, 104})
      ->order = ORDER;
  screen->graph = graph;
  Line(e, graphObject, "GraphCaption", {-205, 45}, 12, false, Align::Left)->text =
      T("review.graph");

  StepButton(e, root, *screen, "FirstButton", -186, "|<", -1000);
  StepButton(e, root, *screen, "PreviousButton", -62, "<", -1);
  StepButton(e, root, *screen, "NextButton", 62, ">", 1);
  StepButton(e, root, *screen, "LastButton", 186, ">|", 1000);
}

void RegisterReviewScene(Engine& e) { e.RegisterScene(screens::scene::REVIEW, BuildReview); }

}  // namespace reversi::review_screen
