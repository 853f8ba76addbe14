/*
 * Awake replays the kept game into per-move tables, Start launches the analysis and opens on the
 * last move, and Update polls the analysis and reads the keys. Navigation ends in Show, which
 * holds the move number in range and calls Refresh to rewrite the board, the lines and the cursor
 * from the tables. Tables of positions have one entry more than tables of moves: entry 0 is the
 * start, so move n has its position at n and its review at n - 1. Once leaving_ is set, keys and
 * further exits are ignored.
 */
#include "review_screen/review_screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "game/match_opening.h"
#include "holders/flg_retry.h"
#include "holders/option_holder.h"
#include "holders/review_subject.h"
#include "holders/setting_holder.h"
#include "layout/kit.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "records/line_replay.h"
#include "review/move_tactics.h"
#include "review/review_graph.h"
#include "screens/button_sound.h"
#include "screens/review_texts.h"
#include "screens/scene_fade.h"
#include "screens/scene_names.h"
#include "screens/transitions.h"

namespace reversi::review_screen {
namespace {

using platform::Color;

// Compares the discs alone; whose turn it is has to be tested separately, as Awake does.
bool SameDiscs(const BoardSetup& a, const BoardSetup& b) {
  return a.board.Own(true) == b.board.Own(true) && a.board.Own(false) == b.board.Own(false);
}

Color ClassColour(review::MoveClass c) {
  // Indexed by the enum's value, so the order must stay that of MoveClass.
  static const char* const names[review::MOVE_CLASS_COUNT] = {
      "reviewScreen.class.best", "reviewScreen.class.good", "reviewScreen.class.inaccuracy",
      "reviewScreen.class.mistake", "reviewScreen.class.blunder"};
  return layout::ThemeColour(names[static_cast<std::size_t>(c)]);
}

// The lines' colours: plain, and soft for the progress and a move not yet analysed.
Color Plain() { return layout::ThemeColour("text"); }
Color Soft() { return layout::ThemeColour("text.soft"); }

// Exact values are whole discs, such as +6, and estimates have one decimal, such as +3.4. The plus
// flag writes a sign even for zero, and Refresh relies on that when it cuts the first character
// off the loss.
std::string Value(double value, bool exact) {
  char text[16];
  if (exact) {
    std::snprintf(text, sizeof text, "%+ld", std::lround(value));
  } else {
    std::snprintf(text, sizeof text, "%+.1f", value);
  }
  return text;
}

void Set(const platform::Handle<platform::Text>& text, const std::string& value,
         Color colour = Plain()) {
  // A line that the layout does not have leaves its handle empty and is skipped, so callers need
  // not check.
  if (platform::Text* t = text.get()) {
    t->text = value;
    t->color = colour;
  }
}

// "You", "Level 6", "Player 1", or the name a game from elsewhere gives.
std::string PlayerName(const holders::ReviewSubject& subject, bool black, bool japanese) {
  // Without match facts the names come from the subject itself. With them, a game between two
  // people is numbered by colour, and one against the computer compares the person's colour with
  // the one asked for.
  if (!subject.facts) return black ? subject.black : subject.white;
  if (!subject.facts->vsComputer)
    return services::Texts(black ? "review.p1" : "review.p2").In(japanese);
  if (subject.facts->personIsBlack == black) return services::Texts("review.you").In(japanese);
  return screens::Format(services::Texts("games.vs").In(japanese), subject.facts->level);
}

void Set(const platform::Handle<WrappedText>& text, const std::string& value) {
  if (WrappedText* t = text.get()) t->text = value;
}

}  // namespace

void ReviewGraphView::Draw(platform::DrawContext& dc) {
  DrawReviewGraph(dc, object().LocalToWorld(), frame, points, moves, shownPly);
}

void ReviewGraphView::OnPointerDown(const platform::PointerEvent& e) {
  // The frame is relative to the object while the pointer is in canvas units, so the object's
  // position is taken off before the x is turned into a move.
  if (onTap) onTap(PlyAt(frame, e.canvas.x - object().position().x, moves));
}

void ReviewScreen::Awake() {
  const holders::ReviewSubject& subject = *holders::ReviewSubject::Instance();
  records::LineReplay replay(subject.start);
  // The start is entry 0 of after_ and open_, before any move; the loop then adds one entry to
  // both per move.
  after_.push_back(subject.start);
  // Open means that either side can still move, so a position where just one side must pass counts
  // as open.
  const auto open = [&replay] { return replay.HasMove(true) || replay.HasMove(false); };
  open_.push_back(open());
  // A match is prepared from a list of moves without a starting position, so a game that began
  // from another set-up cannot be continued.
  fromStart_ = SameDiscs(subject.start, BoardSetup{}) && subject.start.isBlackToMove;
  for (Position square : subject.moves) {
    // Passes are not in the move list: when the side to move has no move, the other side made this
    // one. This must be worked out before Play changes the position.
    const bool black = [&] {
      const BoardSetup& now = replay.Current();
      return replay.HasMove(now.isBlackToMove) ? now.isBlackToMove : !now.isBlackToMove;
    }();
    // Play returns an empty text when it accepts the move. At a refused one the replay stops, and
    // the tables hold just the moves before it.
    if (!replay.Play(records::RecordMove{square}).empty())
      break;  // the subject was checked when kept
    byBlack_.push_back(black);
    after_.push_back(replay.Current());
    open_.push_back(open());
  }
  // One empty review per replayed move, so that Refresh can index the list before the analysis has
  // delivered anything.
  reviews_.assign(byBlack_.size(), std::nullopt);
  japanese_ = holders::OptionHolder::Instance()->IsLanguageJapanese();
}

void ReviewScreen::Start() {
  const holders::ReviewSubject& subject = *holders::ReviewSubject::Instance();
  // Cut to Moves(), so that the analysis and the screen's tables cover the same moves.
  std::vector<Position> moves(subject.moves.begin(), subject.moves.begin() + Moves());
  analysis_ = std::make_unique<ReviewAnalysis>(subject.start, std::move(moves));
  if (ReviewGraphView* g = graph.get()) {
    g->moves = static_cast<std::size_t>(Moves());
    // The callback holds a handle, so a tap that comes after the screen has gone does nothing.
    platform::Handle<ReviewScreen> self(this);
    g->onTap = [self](std::size_t ply) {
      if (ReviewScreen* s = self.get()) s->Show(ply);
    };
  }
  Set(players, screens::Format(services::Texts("review.players").In(japanese_),
                               PlayerName(subject, true, japanese_).c_str(),
                               PlayerName(subject, false, japanese_).c_str()));
  Show(static_cast<std::size_t>(Moves()));
  if (screens::SceneFade* fade = screens::SceneFade::Instance())
    fade->StartSequence(fade->FadeIn());
  platform::Log::Info("ReviewScreen: " + std::to_string(Moves()) + " moves");
}

void ReviewScreen::OnDestroy() {
  // Stopping waits for the searches to notice: logged, as a figure of the
  // frame that leaves the screen.
  const auto began = std::chrono::steady_clock::now();
  // Destroying the analysis aborts it and joins its thread, so this call blocks for the time being
  // measured.
  analysis_.reset();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  platform::Log::Info("ReviewScreen: the analysis stopped in " + std::to_string(std::lround(ms)) +
                      " ms");
}

void ReviewScreen::Update() {
  // Read before the test for leaving, so the progress and the graph go on updating during the
  // fade-out.
  ReadAnalysis();
  if (leaving_) return;
  for (const platform::KeyEvent& key : engine().input().keys()) {
    if (key.Is("Left")) Step(-1);
    if (key.Is("Right")) Step(1);
    if (key.Is("Home")) Show(0);
    if (key.Is("End")) Show(static_cast<std::size_t>(Moves()));
    if (key.Is("Escape")) Back();
  }
}

void ReviewScreen::ReadAnalysis() {
  if (!analysis_) return;
  const std::size_t done = analysis_->Done();
  const std::size_t total = analysis_->Total();
  // The reviews are copied and the graph rebuilt only when the count has changed, not on each
  // frame.
  if (done != analysed_) {
    analysed_ = done;
    // Noted before reviews_ is replaced, to tell below whether the move on show has just received
    // its review.
    const bool shownWasAnalysed = shown_ > 0 && reviews_[shown_ - 1].has_value();
    reviews_ = analysis_->Snapshot();
    std::vector<review::GraphPoint> points = review::GraphOf(reviews_);
    // The dots are the person's errors; between two people both are persons.
    if (const std::optional<bool> person = holders::ReviewSubject::Instance()->PersonIsBlack())
      for (review::GraphPoint& p : points)
        if (p.byBlack != *person) p.error.reset();
    if (ReviewGraphView* g = graph.get()) g->points = std::move(points);
    // The text and board are rewritten just when the shown move's own review arrives; results for
    // other moves touch the graph alone.
    if (shown_ > 0 && reviews_[shown_ - 1].has_value() != shownWasAnalysed) Refresh();
  }
  const std::string error = analysis_->Error();
  // An error goes before the counts. A game without moves has 0 of 0 done and so reads as
  // finished.
  const std::string line = !error.empty() ? error
                           : done == total
                               ? services::Texts("review.done").In(japanese_)
                               : screens::Format(services::Texts("review.progress").In(japanese_),
                                                 static_cast<int>(done), static_cast<int>(total));
  Set(progress, line, Soft());
  if (platform::Image* bar = progressBar.get()) {
    // A game without moves shows a full bar, which also avoids dividing by zero.
    bar->size.x = total == 0 ? progressWidth
                             : progressWidth * static_cast<float>(done) / static_cast<float>(total);
    // The bar is placed by its centre, so it moves as it grows to keep the left edge still. With a
    // full width of 400 and 15 of 60 moves done, it is 100 wide and centred at -150, with its left
    // edge at -200.
    bar->object().localPosition.x = -progressWidth / 2 + bar->size.x / 2;
    // Hidden while narrower than one unit, as at the very start.
    bar->enabled = bar->size.x >= 1;
  }
}

void ReviewScreen::Show(std::size_t ply) {
  // Requests past the end are held at the last move, so that shown_ remains a valid index into
  // after_ and open_.
  shown_ = std::min<std::size_t>(ply, static_cast<std::size_t>(Moves()));
  Refresh();
}

// Clears what depends on the move, then fills in as much as is known: the start has just a
// heading, a move awaiting analysis has its square and a waiting line, and an analysed one has the
// values and tactics as well.
void ReviewScreen::Refresh() {
  if (platform::GameObject* play = playButton.get()) play->SetActive(CanPlayFromHere());
  ReviewBoardView* view = board.get();
  if (view) {
    view->position = after_[shown_];
    view->played.reset();
    view->best.reset();
  }
  if (ReviewGraphView* g = graph.get()) g->shownPly = shown_;
  const auto T = [this](const char* key) { return services::Texts(key).In(japanese_); };
  // Emptied before the early returns below, or the text of the move shown before would remain.
  for (auto* line : {&classLine, &values, &played, &bestLine}) Set(*line, "");
  Set(playedWords, "");
  Set(bestWords, "");
  if (shown_ == 0) {
    Set(moveLine, T("review.start"));
    return;
  }
  // Moves are counted from 1 on the screen and from 0 in the tables, so move 1 reads entry 0.
  const std::size_t index = shown_ - 1;
  const Position square = holders::ReviewSubject::Instance()->moves[index];
  const std::string side = T(byBlack_[index] ? "review.black" : "review.white");
  Set(moveLine, screens::Format(T("review.move"), static_cast<int>(shown_), side.c_str(),
                                SquareName(square).c_str()));
  if (view) {
    view->played = square;
    // A neutral frame until the review gives the move its class colour.
    view->playedColour = Plain();
  }
  const std::optional<review::MoveReview>& r = reviews_[index];
  if (!r) {
    Set(classLine, T("review.waiting"), Soft());
    return;
  }
  const Color colour = ClassColour(r->moveClass);
  if (view) {
    view->playedColour = colour;
    view->best = r->best;
  }
  Set(classLine, screens::ClassText(r->moveClass).In(japanese_), colour);
  // Kept in a named string because the format call below takes a pointer into it: "+2.5" is passed
  // from its second character, as "2.5".
  const std::string loss = Value(r->loss, r->exact);
  std::string valueLine =
      screens::Format(T("review.values"), Value(r->value, r->exact).c_str(),
                      SquareName(r->best).c_str(), Value(r->bestValue, r->exact).c_str(),
                      loss.c_str() + 1);  // the loss without its sign
  if (r->exact) valueLine.append(" ").append(T("review.exact"));
  Set(values, valueLine);
  // Writes one tactic as a heading and a description, for the played and the best move alike. When
  // no tactic was recognised, the heading says so and the description is emptied.
  const auto words = [this, &T](
                         const review::Tactic& tactic, const platform::Handle<platform::Text>& name,
                         const platform::Handle<WrappedText>& description, std::string head) {
    const std::optional<review::TacticWords> w = review::WordsOf(tactic, japanese_);
    head.append(w ? w->name : T("review.notactic"));
    Set(name, head, layout::ThemeColour("gold"));
    Set(description, w ? w->description : "");
  };
  words(r->tactic, played, playedWords, screens::Format("%s: ", T("review.played").c_str()));
  words(r->bestTactic, bestLine, bestWords,
        screens::Format("%s %s: ", T("review.bestmove").c_str(), SquareName(r->best).c_str()));
}

bool ReviewScreen::CanPlayFromHere() const {
  // The index is tested before open_ is read. A position in which neither side can move is
  // refused, since there would be nothing left to play.
  return !leaving_ && fromStart_ && shown_ < open_.size() && open_[shown_];
}

// At the kept match's level and colours; a game between two people or from
// elsewhere gives the person the side to move, at the level last chosen.
void ReviewScreen::PlayFromHere() {
  if (!CanPlayFromHere()) return;
  // Set before the fade starts, so that a second click or Escape during it cannot start another
  // exit.
  leaving_ = true;
  screens::PlayButtonSound(services::SoundManager::ACCEPT);
  const holders::ReviewSubject& subject = *holders::ReviewSubject::Instance();
  MatchSetup setup;
  setup.assisted = true;
  // The names of the moves up to the one shown are run together without a separator, as in "f5d6".
  // At the start the text stays empty.
  for (std::size_t i = 0; i < shown_; ++i) setup.moves += SquareName(subject.moves[i]);
  if (subject.facts && subject.facts->vsComputer) {
    setup.level = subject.facts->level;
    setup.personFirst = subject.facts->personIsBlack;
  } else {
    setup.level = holders::SettingHolder::Instance()->AILevel();
    // Black moves first, so the person goes first exactly when black is to move in the position
    // shown.
    setup.personFirst = after_[shown_].isBlackToMove;
  }
  platform::Log::Info("ReviewScreen: play from move " + std::to_string(shown_));
  // The match is prepared before the sequence that loads the game scene is started.
  game::PrepareMatch(setup);
  StartSequence(screens::FadeAndReplace(screens::scene::GAME));
}

void ReviewScreen::Back() {
  if (leaving_) return;
  leaving_ = true;
  screens::PlayButtonSound(services::SoundManager::CANCEL);
  // The way back depends on where the review was opened: the games list is rebuilt over the title,
  // while other entries return to the title alone.
  if (holders::ReviewSubject::Instance()->fromGamesList) {
    StartSequence(BackToGames());
  } else {
    StartSequence(screens::FadeAndReplace(screens::scene::TITLE));
  }
}

// The title with the record dialog and its GAMES page over it, shown in
// place as after a retry.
platform::Sequence ReviewScreen::BackToGames() {
  // The scenes are changed after the screen has faded out, or at once when there is no fade
  // object.
  if (screens::SceneFade* fade = screens::SceneFade::Instance()) {
    platform::Sequence out = fade->FadeOut();
    co_await out;
  }
  // Set before the title is loaded, so that it is already in place when that scene starts.
  holders::FlgRetry::Instance()->flgRetry = true;
  engine().LoadScene(screens::scene::TITLE);
  // The title replaces this scene; the two after it are additive and lie over it, so they have to
  // be loaded in this order.
  engine().LoadScene(screens::scene::RECORD, platform::LoadMode::Additive);
  engine().LoadScene(screens::scene::GAMES, platform::LoadMode::Additive);
}

}  // namespace reversi::review_screen
