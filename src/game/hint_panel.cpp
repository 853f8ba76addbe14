/*
 * Runs the hint panel through three states: off, running and shown. Toggle starts a HintJob on the
 * worker and remembers the move list it was asked for; Update drops the hints when that list no
 * longer matches, otherwise takes over a finished result through Show. Place then brings texts and
 * board marks in line with the state on each update. The job is shared with the worker, so the
 * panel can let go of it at any time after cancelling.
 */
#include "game/hint_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/utf8.h"
#include "game/board_controller.h"
#include "game/comfort_button.h"
#include "game/game_controller.h"
#include "game/holders.h"
#include "game/thread_manager_component.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "rules/notation.h"
#include "services/texts.h"

namespace reversi::game {

namespace {

// Rounds to whole discs and always writes the sign: 5.6 becomes "+6".
std::string Signed(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%+.0f", value);
  return text;
}

// "1. c4  +6  Take the Corner: …"
std::string Line(int rank, const HintMove& m) {
  std::string line = std::to_string(rank) + ". " + m.move + "  " + Signed(m.value);
  if (!m.name.empty()) line += "  " + m.name;
  return line;
}

// The description cut to the panel's width (the text does not wrap).
std::string Shortened(const std::string& text, bool japanese) {
  // Characters are counted, not bytes, so the cut falls between characters. An English text of 62
  // stays whole; a 63rd makes it end after the 62nd, with the cut mark added.
  const std::size_t limit = japanese ? 34 : 62;
  std::size_t chars = 0;
  for (std::size_t at = 0; at < text.size();
       at += std::max<std::size_t>(1, data::Utf8CharLength(text, at))) {
    if (++chars > limit) return text.substr(0, at) + services::Texts("game.hint.cut").In(japanese);
  }
  return text;
}

// The spinner: a dot running round, six steps a second, while the search works.
std::string Spinner(double seconds) {
  const std::string& steps = services::Texts("game.hint.spinner").jp;
  std::vector<std::string> glyphs;
  for (std::size_t at = 0; at < steps.size();) {
    const std::size_t n = std::max<std::size_t>(1, data::Utf8CharLength(steps, at));
    glyphs.push_back(steps.substr(at, n));
    at += n;
  }
  // An empty list must leave here, since the remainder by zero below would give no valid index.
  if (glyphs.empty()) return "";
  const double count = static_cast<double>(glyphs.size());
  // With 8 glyphs at 1.5 s, 9 steps have passed and the remainder 1 picks the second glyph.
  return glyphs[static_cast<std::size_t>(std::fmod(seconds * 6, count))];
}

ThreadManagerComponent* Worker(platform::Engine& e) {
  platform::GameObject* o = e.Find(GameController::THREAD_MANAGER);
  return o ? o->GetComponent<ThreadManagerComponent>() : nullptr;
}

}  // namespace

// While hints are on the answer stays true even if no move is accepted, so the button can still
// remove them.
bool HintPanel::CanAsk() const {
  const GameController* game = GameController::Instance();
  return state_ != State::OFF || (game && game->AcceptsPersonMove());
}

void HintPanel::Toggle() {
  if (state_ != State::OFF) return Clear();
  GameController* game = GameController::Instance();
  ThreadManagerComponent* worker = Worker(engine());
  if (!game || !worker || !game->AcceptsPersonMove()) return;
  // Done at the request, so it also applies to hints that are cancelled before they appear.
  game->SetAssisted();
  movesAsked_ = game->moves();
  job_ = std::make_shared<HintJob>(movesAsked_, Option().IsLanguageJapanese());
  // The job and the weight cache are captured as shared pointers, so both outlive a cleared or
  // destroyed panel while the worker runs. The returned Position is a filler; the panel reads its
  // answer from the job.
  worker->RequestWork([job = job_, weights = weightCache_] {
    job->Run(*weights);
    return Position{0, -1};
  });
  state_ = State::RUNNING;
  // A move takes two characters, so "e6f4" is logged as move 2.
  platform::Log::Info("HintPanel: hints asked at move " + std::to_string(movesAsked_.size() / 2));
}

// Cancelling does not wait for the worker. The search winds down on its own, and its result is
// lost because `job_` no longer points to it.
void HintPanel::Clear() {
  if (job_) job_->Cancel();
  job_.reset();
  shown_.clear();
  state_ = State::OFF;
}

void HintPanel::OnDestroy() {
  if (job_) job_->Cancel();
}

// Call only once the job is done. The moves are copied before the job is released, and an empty
// result still leads to the shown state, with no lines.
void HintPanel::Show() {
  shown_ = job_->moves();
  const double seconds = job_->seconds();
  job_.reset();
  state_ = State::SHOWN;
  std::string logged;
  for (const HintMove& m : shown_) logged += " " + m.move + " " + Signed(m.value);
  platform::Log::Info("HintPanel: " + std::to_string(seconds) + " s," + logged);
}

void HintPanel::Update() {
  const GameController* game = GameController::Instance();
  // Any move, a take-back or the end removes the hints.
  if (state_ != State::OFF && (!game || game->moves() != movesAsked_ || !game->AcceptsPersonMove()))
    Clear();
  // Comes after the check above, so a result for an older position is not shown; Clear has then
  // already left the running state.
  if (state_ == State::RUNNING && job_->done()) Show();
  Place();
}

// The loop indexes `lines`, `reasons` and `marks` together, so they must have equal length, as
// WireHintPanel fills them.
void HintPanel::Place() {
  const bool japanese = Option().IsLanguageJapanese();
  if (platform::GameObject* p = panel.get()) p->SetActive(state_ != State::OFF);
  if (platform::Text* t = title.get()) {
    t->text = services::Texts("game.hint").In(japanese) +
              (state_ == State::RUNNING ? "  " + Spinner(engine().time()) + " " +
                                              services::Texts("game.thinking").In(japanese)
                                        : "");
  }
  const BoardController* board = BoardController::Instance();
  const platform::Camera* camera = platform::Camera::Main();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool has = state_ == State::SHOWN && i < shown_.size();
    if (platform::Text* line = lines[i].get()) {
      line->enabled = has;
      if (has) line->text = Line(static_cast<int>(i) + 1, shown_[i]);
    }
    if (platform::Text* why = reasons[i].get()) {
      why->enabled = has;
      if (has) why->text = Shortened(shown_[i].description, japanese);
    }
    platform::GameObject* mark = marks[i].get();
    if (!mark) continue;
    const std::optional<Position> square = has ? ParseSquare(shown_[i].move) : std::nullopt;
    const platform::GameObject* target =
        square && board ? board->Square(square->row, square->col) : nullptr;
    mark->SetActive(target && camera);
    if (!target || !camera) continue;
    // Projected again on each call, so the marks stay on their squares when the camera or screen
    // changes.
    const platform::Vec3 at = camera->WorldToScreenPoint(target->position());
    const platform::Vec2 canvas = platform::ScreenToCanvas({at.x, at.y});
    mark->localPosition = {canvas.x, canvas.y, 0};
  }
}

void WireHintPanel(layout::Built built) {
  auto* hints = built.Get<HintPanel>("Hints");
  if (!hints) return;
  hints->panel = built.Find("HintPanel");
  hints->title = built.Get<platform::Text>("HintTitle");
  for (int i = 1; i <= HintPanel::LINES; ++i) {
    const std::string n = std::to_string(i);
    hints->lines.emplace_back(built.Get<platform::Text>("HintLine" + n));
    hints->reasons.emplace_back(built.Get<platform::Text>("HintWhy" + n));
    hints->marks.emplace_back(built.Find("HintMark" + n));
  }
  if (auto* button = built.Get<ComfortButton>("HintButton")) {
    // The button's callbacks hold a handle instead of a plain pointer and test it, since the
    // button may outlive the panel.
    platform::Handle<HintPanel> self(hints);
    button->Bind([self] { return self && self->CanAsk(); },
                 [self] {
                   if (HintPanel* h = self.get()) h->Toggle();
                 });
  }
}

}  // namespace reversi::game
