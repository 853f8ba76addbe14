/*
 * Lists the kept games a page at a time and starts the review of a tapped one. BuildGames lays out
 * the dialog, adds GamesManager to its root and then hands it the language, the inks and the row
 * handles, which ShowPage reads. Awake loads the library once into entries_, and paging and
 * opening both work from that copy, with a row's game found from page_ and the row number. Open
 * passes the game to the next scene through the shared ReviewSubject and sets leaving_, after
 * which further taps on rows or on Close do nothing.
 */
#include "front/games_page.h"

#include <algorithm>
#include <ctime>

#include "holders/option_holder.h"
#include "holders/review_subject.h"
#include "holders/save_holder.h"
#include "layout/layout.h"
#include "platform/log.h"
#include "screens/button_sound.h"
#include "screens/review_texts.h"
#include "screens/scene_names.h"
#include "screens/transitions.h"

namespace reversi::front {
namespace {

using platform::Engine;
using platform::GameObject;

// A zero date counts as unknown and shows as a dash. Other dates are given in the machine's local
// time; the pattern takes 16 characters for a four-digit year, so the buffer has room.
std::string LocalDate(std::time_t date) {
  if (date == 0) return "-";
  std::tm t{};
  localtime_r(&date, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &t);
  return text;
}

// Without facts nothing is known of the kind of game, so the two names are shown instead. The
// level is read only for a game against the computer.
std::string Opponent(const games::GameSummary& s, bool japanese) {
  if (!s.facts)
    return screens::Format(services::Texts("games.other").In(japanese), s.black.c_str(),
                           s.white.c_str());
  if (!s.facts->vsComputer) return services::Texts("games.twoplayers").In(japanese);
  return screens::Format(services::Texts("games.vs").In(japanese), s.facts->level);
}

// An empty margin means an unfinished game, which differs from a margin of 0, a draw. A positive
// margin is a win for black.
std::string Outcome(const games::GameSummary& s, bool japanese) {
  const auto T = [japanese](const char* key) { return services::Texts(key).In(japanese); };
  if (!s.blackMargin) return T("games.unfinished");
  const int margin = *s.blackMargin;
  if (margin == 0) return T("games.draw");
  if (s.facts && s.facts->vsComputer) {
    // Draws have returned above, so a margin not above 0 is a win for white. With margin -6 and a
    // person playing white, false == false gives true: won by 6.
    const bool won = (margin > 0) == s.facts->personIsBlack;
    return screens::Format(T(won ? "games.won" : "games.lost"), std::abs(margin));
  }
  return screens::Format(T(margin > 0 ? "games.blackwon" : "games.whitewon"), std::abs(margin));
}

}  // namespace

GameRow RowOf(const games::LibraryEntry& entry, bool japanese) {
  // Tested first, so that the summary of a damaged file is never shown; its file name takes the
  // date's place.
  if (entry.Damaged())
    return {entry.fileName, services::Texts("games.damaged").In(japanese), "", true};
  return {LocalDate(entry.summary.date), Opponent(entry.summary, japanese),
          Outcome(entry.summary, japanese)};
}

void GamesManager::Awake() {
  const std::string folder =
      holders::SaveHolder::Require().files().StoragePath() + games::GAMES_FOLDER;
  // Damaged files stay in the list and take up rows, so a row's index matches its entry without
  // any mapping.
  entries_ = games::GameLibrary(folder).List();
  for (const games::LibraryEntry& entry : entries_)
    if (entry.Damaged())
      platform::Log::Warning("games library: " + entry.path + " is damaged: " + entry.error);
  ShowPage(0);
}

int GamesManager::Pages() const {
  // Rounds up: 20 games give 29 / 10 = 2 pages, 21 give 30 / 10 = 3. An empty list still has one
  // page, which keeps the upper bound of the clamps at 0 or more.
  return std::max<int>(1, (static_cast<int>(entries_.size()) + ROWS - 1) / ROWS);
}

void GamesManager::Turn(int by) {
  // At the first or last page the clamp gives back page_, so the tap is ignored without a sound.
  if (std::clamp(page_ + by, 0, Pages() - 1) == page_) return;
  screens::PlayButtonSound(services::SoundManager::ACCEPT);
  ShowPage(page_ + by);
}

void GamesManager::ShowPage(int number) {
  page_ = std::clamp(number, 0, Pages() - 1);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const std::size_t index = static_cast<std::size_t>(page_ * ROWS + i);
    GameObject* object = rows[i].object.get();
    if (!object) continue;
    object->SetActive(index < entries_.size());
    // Rows past the last game are hidden above and keep their old texts, as there is no entry to
    // read.
    if (index >= entries_.size()) continue;
    const GameRow row = RowOf(entries_[index], japanese);
    rows[i].date->text = row.date;
    rows[i].opponent->text = row.opponent;
    rows[i].result->text = row.result;
    // The row objects are reused from page to page, so the normal ink must be set again after a
    // damaged entry.
    rows[i].opponent->color = row.damaged ? damagedInk : ink;
  }
  if (platform::Text* p = pageText.get())
    p->text = screens::Format(services::Texts("games.page").In(japanese), page_ + 1, Pages());
  if (platform::Text* none = empty.get()) none->object().SetActive(entries_.empty());
}

void GamesManager::Open(int row) {
  const std::size_t index = static_cast<std::size_t>(page_ * ROWS + row);
  if (leaving_ || index >= entries_.size() || entries_[index].Damaged()) return;
  const games::LibraryEntry& entry = entries_[index];
  holders::ReviewSubject& subject = *holders::ReviewSubject::Instance();
  subject.start = entry.replay->Start();
  // The subject is shared and may still hold the moves of an earlier review.
  subject.moves.clear();
  // Entries without a square are left out, so the review's list holds placed discs only.
  for (const records::ColouredMove& m : entry.replay->Moves())
    if (m.move.square) subject.moves.push_back(*m.move.square);
  subject.facts = entry.summary.facts;
  subject.black = entry.summary.black;
  subject.white = entry.summary.white;
  subject.fromGamesList = true;
  // Set before the fade starts, so a second tap cannot start another one.
  leaving_ = true;
  screens::PlayButtonSound(services::SoundManager::ACCEPT);
  platform::Log::Info("GamesManager: review of " + entry.fileName);
  StartSequence(screens::FadeAndReplace(screens::scene::REVIEW));
}

void GamesManager::Close() {
  // Closing during the fade would destroy the object whose component started the sequence.
  if (leaving_) return;
  screens::PlayButtonSound(services::SoundManager::CANCEL);
  object().Destroy();
}

void BuildGames(Engine& e) {
  const bool japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  layout::BuildOptions options;
  options.japanese = japanese;
  // Wraps an action as a layout handler. The manager is looked up at the tap, not captured, so a
  // tap without one does nothing.
  const auto act = [](void (*action)(GamesManager&)) {
    return [action](GameObject&) {
      if (GamesManager* m = GamesManager::Instance()) action(*m);
    };
  };
  options.handlers["PreviousPage"] = act([](GamesManager& m) { m.Turn(-1); });
  options.handlers["NextPage"] = act([](GamesManager& m) { m.Turn(1); });
  options.handlers["Close"] = act([](GamesManager& m) { m.Close(); });
  layout::Built b = layout::Build(e, "games.json", options);
  GameObject* root = b.Root();
  if (!root) return;
  auto* manager = root->AddComponent<GamesManager>();
  manager->japanese = japanese;
  manager->ink = b.Colour("text");
  manager->damagedInk = b.Colour("damaged");
  // A missing parent, child or text gives an empty handle, which ShowPage checks for the page
  // number and the empty notice.
  const auto text = [](GameObject* parent, const char* name) {
    GameObject* o = parent ? parent->FindChild(name) : nullptr;
    return platform::Handle<platform::Text>(o ? o->GetComponent<platform::Text>() : nullptr);
  };
  manager->empty = text(root, "Empty");
  manager->pageText = text(root, "Page");
  for (int i = 0; i < GamesManager::ROWS; ++i) {
    GameObject* row = b.Find("Game" + std::to_string(i));
    if (!row) continue;
    row->GetComponent<platform::Button>()->onClick.AddListener([i] {
      if (GamesManager* m = GamesManager::Instance()) m->Open(i);
    });
    manager->rows.push_back({row, text(row, "Date"), text(row, "Opponent"), text(row, "Result")});
  }
}

}  // namespace reversi::front
