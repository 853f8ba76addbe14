#include "front/games_page.h"

#include <algorithm>
#include <ctime>

#include "front/front_layout.h"
#include "holders/option_holder.h"
#include "holders/review_subject.h"
#include "holders/save_holder.h"
#include "platform/log.h"
#include "screens/button_sound.h"
#include "screens/review_texts.h"
#include "screens/scene_names.h"
#include "screens/transitions.h"

namespace reversi::front {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

constexpr int ORDER = screens::layer::DIALOG + screens::layer::CONFIRM;
constexpr float FIRST_ROW = 300;
constexpr float ROW_STEP = 54;

std::string LocalDate(std::time_t date) {
  if (date == 0) return "-";
  std::tm t{};
  localtime_r(&date, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &t);
  return text;
}

std::string Opponent(const games::GameSummary& s, bool japanese) {
  if (!s.facts)
    return screens::Format(services::Texts("games.other").In(japanese), s.black.c_str(),
                           s.white.c_str());
  if (!s.facts->vsComputer) return services::Texts("games.twoplayers").In(japanese);
  return screens::Format(services::Texts("games.vs").In(japanese), s.facts->level);
}

std::string Outcome(const games::GameSummary& s, bool japanese) {
  const auto T = [japanese](const char* key) { return services::Texts(key).In(japanese); };
  if (!s.blackMargin) return T("games.unfinished");
  const int margin = *s.blackMargin;
  if (margin == 0) return T("games.draw");
  if (s.facts && s.facts->vsComputer) {
    const bool won = (margin > 0) == s.facts->personIsBlack;
    return screens::Format(T(won ? "games.won" : "games.lost"), std::abs(margin));
  }
  return screens::Format(T(margin > 0 ? "games.blackwon" : "games.whitewon"), std::abs(margin));
}

platform::Handle<platform::Text> RowText(Engine& e, GameObject* row, const std::string& name,
                                         float x, platform::TextStyle::Align align, float size,
                                         unsigned rgb) {
  GameObject* o = platform::CreateText(e, name, row, {x, 0}, "", size, Color::Rgb(rgb));
  auto* text = o->GetComponent<platform::Text>();
  text->order = ORDER + 22;
  text->style.align = align;
  return text;
}

GameObject* Button(Engine& e, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                   const std::string& caption, unsigned rgb,
                   std::function<void(GamesManager&)> action) {
  GameObject* o = platform::CreateButton(e, name, parent, at, size, caption, Color::Rgb(rgb));
  o->GetComponent<platform::Image>()->order = ORDER + 20;
  o->GetComponent<platform::TouchArea>()->order = ORDER + 20;
  o->GetComponentInChildren<platform::Text>()->order = ORDER + 21;
  o->GetComponent<platform::Button>()->onClick.AddListener([action] {
    if (GamesManager* m = GamesManager::Instance()) action(*m);
  });
  return o;
}

}  // namespace

GameRow RowOf(const games::LibraryEntry& entry, bool japanese) {
  if (entry.Damaged())
    return {entry.fileName, services::Texts("games.damaged").In(japanese), "", true};
  return {LocalDate(entry.summary.date), Opponent(entry.summary, japanese),
          Outcome(entry.summary, japanese)};
}

void GamesManager::Awake() {
  const std::string folder =
      holders::SaveHolder::Require().files().StoragePath() + games::GAMES_FOLDER;
  entries_ = games::GameLibrary(folder).List();
  for (const games::LibraryEntry& entry : entries_)
    if (entry.Damaged())
      platform::Log::Warning("games library: " + entry.path + " is damaged: " + entry.error);
  ShowPage(0);
}

int GamesManager::Pages() const {
  return std::max<int>(1, (static_cast<int>(entries_.size()) + ROWS - 1) / ROWS);
}

void GamesManager::Turn(int by) {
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
    if (index >= entries_.size()) continue;
    const GameRow row = RowOf(entries_[index], japanese);
    rows[i].date->text = row.date;
    rows[i].opponent->text = row.opponent;
    rows[i].result->text = row.result;
    rows[i].opponent->color = Color::Rgb(row.damaged ? 0xff9f9f : colour::TEXT);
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
  subject.moves.clear();
  for (const records::ColouredMove& m : entry.replay->Moves())
    if (m.move.square) subject.moves.push_back(*m.move.square);
  subject.facts = entry.summary.facts;
  subject.black = entry.summary.black;
  subject.white = entry.summary.white;
  subject.fromGamesList = true;
  leaving_ = true;
  screens::PlayButtonSound(services::SoundManager::ACCEPT);
  platform::Log::Info("GamesManager: review of " + entry.fileName);
  StartSequence(screens::FadeAndReplace(screens::scene::REVIEW));
}

void GamesManager::Close() {
  if (leaving_) return;
  screens::PlayButtonSound(services::SoundManager::CANCEL);
  object().Destroy();
}

void GamesButton(Engine& e, GameObject* panel) {
  const bool japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  GameObject* o =
      platform::CreateButton(e, "GamesButton", panel, {0, -256}, {220, 46},
                             services::Texts("games.button").In(japanese), Color::Rgb(0x2c5a48));
  o->GetComponent<platform::Image>()->order = screens::layer::WIDGET;
  o->GetComponent<platform::TouchArea>()->order = screens::layer::WIDGET;
  auto* caption = o->GetComponentInChildren<platform::Text>();
  caption->order = screens::layer::CAPTION;
  caption->style.bold = true;  // as the dialog's other captions
  o->GetComponent<platform::Button>()->onClick.AddListener([&e] {
    screens::PlayButtonSound(services::SoundManager::ACCEPT);
    e.LoadScene(screens::scene::GAMES, platform::LoadMode::Additive);
  });
}

void BuildGames(Engine& e) {
  GameObject* root = e.CreateObject("GamesDialog");
  platform::CreateTouchBlocker(e, "Blocker", root, {2000, 3000}, ORDER);
  platform::CreateImage(e, "Edge", root, {0, 0}, {506, 856}, Color::Rgb(colour::PANEL_EDGE), 30)
      ->GetComponent<platform::Image>()
      ->order = ORDER;
  platform::CreateImage(e, "Plate", root, {0, 0}, {500, 850}, Color::Rgb(colour::PANEL), 28)
      ->GetComponent<platform::Image>()
      ->order = ORDER;
  auto* manager = root->AddComponent<GamesManager>();
  manager->japanese = holders::OptionHolder::Instance()->IsLanguageJapanese();
  const auto T = [manager](const char* key) { return services::Texts(key).In(manager->japanese); };
  const auto text = [&](const std::string& name, Vec2 at, const std::string& value, float size,
                        unsigned rgb) {
    GameObject* o = platform::CreateText(e, name, root, at, value, size, Color::Rgb(rgb));
    auto* t = o->GetComponent<platform::Text>();
    t->order = ORDER + 22;
    t->style.bold = true;
    return platform::Handle<platform::Text>(t);
  };
  text("Heading", {0, 374}, T("games.title"), 34, colour::TEXT);
  manager->empty = text("Empty", {0, 120}, T("games.empty"), 24, colour::SOFT_TEXT);
  for (int i = 0; i < GamesManager::ROWS; ++i) {
    GameObject* row = e.CreateObject("Game" + std::to_string(i), root);
    row->localPosition = {0, FIRST_ROW - ROW_STEP * static_cast<float>(i), 0};
    platform::CreateImage(e, "Stripe", row, {0, 0}, {464, 48},
                          Color::Rgb(i % 2 ? 0x173f32 : 0x1b4a3b), 8)
        ->GetComponent<platform::Image>()
        ->order = ORDER + 20;
    row->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, Vec2{464, 48})
        ->order = ORDER + 20;
    row->AddComponent<platform::Button>()->onClick.AddListener([i] {
      if (GamesManager* m = GamesManager::Instance()) m->Open(i);
    });
    using Align = platform::TextStyle::Align;
    manager->rows.push_back({row, RowText(e, row, "Date", -220, Align::Left, 16, colour::SOFT_TEXT),
                             RowText(e, row, "Opponent", -40, Align::Left, 18, colour::GOLD),
                             RowText(e, row, "Result", 220, Align::Right, 18, colour::TEXT)});
  }
  manager->pageText = text("Page", {0, -262}, "", 20, colour::SOFT_TEXT);
  Button(e, root, "PreviousPage", {-150, -262}, {96, 48}, "<", 0x2c5a48,
         [](GamesManager& m) { m.Turn(-1); });
  Button(e, root, "NextPage", {150, -262}, {96, 48}, ">", 0x2c5a48,
         [](GamesManager& m) { m.Turn(1); });
  Button(e, root, "GamesBackButton", {0, -340}, {200, 60}, T("review.back"), 0x4a5a66,
         [](GamesManager& m) { m.Close(); });
}

}  // namespace reversi::front
