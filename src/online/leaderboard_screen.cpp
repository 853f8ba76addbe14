// The stand-in leaderboard screen, built from its layout
// (assets/layouts/leaderboard.json); the rows of the ranking are added to
// its "Rows" in the geometry and colours of the layout's values.
#include "online/leaderboard_screen.h"

#include <algorithm>

#include "layout/layout.h"
#include "platform/ui.h"
#include "services/texts.h"

namespace reversi::online {

using namespace platform;

namespace {

// The rows shown: the top ones, with the player's row in the last place
// when the player ranks below them.
std::vector<RankedEntry> ShownRows(const std::vector<RankedEntry>& ranking, size_t count) {
  // The copy is capped at the length of the ranking, so a short list gives fewer rows instead of
  // reading past its end.
  std::vector<RankedEntry> rows(ranking.begin(), ranking.begin() + std::min(count, ranking.size()));
  auto player =
      std::find_if(ranking.begin(), ranking.end(), [](const RankedEntry& r) { return r.isPlayer; });
  bool shown =
      std::any_of(rows.begin(), rows.end(), [](const RankedEntry& r) { return r.isPlayer; });
  // The player's entry replaces the last row and keeps its own rank. With 10 rows and the player
  // in 14th place, the list shows places 1 to 9 and then the row ranked 14.
  if (player != ranking.end() && !shown) rows.back() = *player;
  return rows;
}

GameObject* RowText(Engine& e, layout::Built& b, const std::string& name, GameObject* parent,
                    Vec2 at, const std::string& text, float size, Color c, TextStyle::Align align,
                    bool bold) {
  GameObject* o = CreateText(e, name, parent, at, text, size, c);
  auto* t = o->GetComponent<Text>();
  // CreateText does not take the order, alignment or weight, so they are set on the component
  // afterwards.
  t->order = static_cast<int>(b.Number("row.textOrder"));
  t->style.align = align;
  t->style.bold = bold;
  return o;
}

// One row of the list, in the geometry and colours of the layout's values.
void Row(Engine& e, layout::Built& b, GameObject* parent, const RankedEntry& r, size_t i) {
  const float step = b.Number("row.step");
  // Rows go downwards from row.top: with a top of 200 and a step of 60, row 3 lies at 200 - 180 =
  // 20.
  const float y = b.Number("row.top") - step * static_cast<float>(i);
  const std::string n = std::to_string(i);
  const Color ink = r.isPlayer ? b.Colour("ink.player") : b.Colour("text");
  // Plates alternate, starting with the first row as i counts from 0. The player's row gets one at
  // any position, with its own colour and object name. The plate is row.gap lower than the step,
  // which leaves a strip between neighbouring rows.
  if (r.isPlayer || i % 2 == 0) {
    GameObject* plate =
        CreateImage(e, r.isPlayer ? "PlayerRow" : "Row" + n, parent, {0, y},
                    {b.Number("row.width"), step - b.Number("row.gap")},
                    b.Colour(r.isPlayer ? "row.player" : "row.even"), b.Number("row.radius"));
    plate->GetComponent<Image>()->order = static_cast<int>(b.Number("row.order"));
  }
  // Gold goes by rank, not by position, so ties can widen it: ranks 1, 2, 3, 3 give four gold
  // numbers. The player's row keeps its own ink even in the top three.
  const Color rankInk = r.rank <= 3 && !r.isPlayer ? b.Colour("gold") : ink;
  const float size = b.Number("row.textSize");
  RowText(e, b, "Rank" + n, parent, {b.Number("rank.x"), y}, std::to_string(r.rank),
          b.Number("rank.size"), rankInk, TextStyle::Align::Center, true);
  RowText(e, b, "Name" + n, parent, {b.Number("name.x"), y}, r.name, size, ink,
          TextStyle::Align::Left, r.isPlayer);
  RowText(e, b, "Points" + n, parent, {b.Number("points.x"), y}, std::to_string(r.points), size,
          ink, TextStyle::Align::Right, r.isPlayer);
}

}  // namespace

std::string PlayerName(bool japanese) { return services::Texts("leaderboard.player").In(japanese); }

GameObject* BuildLeaderboardScreen(Engine& e, GameObject* parent,
                                   const std::vector<RankedEntry>& ranking,
                                   std::optional<std::int64_t> playerBest, bool japanese) {
  layout::BuildOptions options;
  options.parent = parent;
  options.japanese = japanese;
  // The handler destroys the button's parent, so the close button must remain a direct child of
  // the screen's root in the layout; one level deeper, only that inner group would go.
  options.handlers["Close"] = [](GameObject& button) {
    if (GameObject* root = button.parent()) root->Destroy();
  };
  layout::Built b = layout::Build(e, "leaderboard.json", options);
  GameObject* root = b.Root();
  if (!root) return nullptr;
  GameObject* rows = b.Find("Rows");
  std::vector<RankedEntry> shown = ShownRows(ranking, static_cast<size_t>(b.Number("rows")));
  // A layout without "Rows" still gives a screen, just with no ranking in it.
  for (size_t i = 0; i < shown.size() && rows; ++i) Row(e, b, rows, shown[i], i);
  // Without a stored best, the "PlayerBest" text stays as the layout built it.
  if (playerBest)
    b.Get<Text>("PlayerBest")->text =
        services::Texts("leaderboard.best").In(japanese) + std::to_string(*playerBest);
  return root;
}

}  // namespace reversi::online
