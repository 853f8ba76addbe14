// Layout of the stand-in leaderboard screen (540x960 reference canvas,
// origin at the centre, y up).
#include "online/leaderboard_screen.h"

#include <algorithm>

#include "online/screen_kit.h"
#include "services/texts.h"

namespace reversi::online {

using namespace platform;

namespace {

constexpr int kOrder = 2000;  // among the overlays, under the advertisement
constexpr size_t kRows = 10;
constexpr float kRowTop = 250, kRowStep = 56;
constexpr Color kPlate = Color::Rgb(0x13233f);
constexpr Color kHeader = Color::Rgb(0x1f3a66);
constexpr Color kRowEven = Color::Rgb(0x1a2e52);
constexpr Color kPlayerRow = Color::Rgb(0xe0a526);
constexpr Color kText = Color::Rgb(0xf2f4f8);
constexpr Color kDim = Color::Rgb(0xa9b6cc);
constexpr Color kGold = Color::Rgb(0xf5c542);

// The rows shown: the top ones, with the player's row in the last place
// when the player ranks below them.
std::vector<RankedEntry> ShownRows(const std::vector<RankedEntry>& ranking) {
  std::vector<RankedEntry> rows(ranking.begin(), ranking.begin() + std::min(kRows, ranking.size()));
  auto player =
      std::find_if(ranking.begin(), ranking.end(), [](const RankedEntry& r) { return r.isPlayer; });
  bool shown =
      std::any_of(rows.begin(), rows.end(), [](const RankedEntry& r) { return r.isPlayer; });
  if (player != ranking.end() && !shown) rows.back() = *player;
  return rows;
}

void Row(Engine& e, GameObject* parent, const RankedEntry& r, size_t i) {
  const float y = kRowTop - kRowStep * static_cast<float>(i);
  const std::string n = std::to_string(i);
  Color ink = r.isPlayer ? Color::Rgb(0x1b1b1b) : kText;
  if (r.isPlayer)
    OverlayRect(e, "PlayerRow", parent, {0, y}, {480, kRowStep - 6}, kPlayerRow, kOrder + 1, 12);
  else if (i % 2 == 0)
    OverlayRect(e, "Row" + n, parent, {0, y}, {480, kRowStep - 6}, kRowEven, kOrder + 1, 12);
  Color rankInk = r.rank <= 3 && !r.isPlayer ? kGold : ink;
  OverlayText(e, "Rank" + n, parent, {-205, y}, std::to_string(r.rank), 28, rankInk, kOrder + 2,
              TextStyle::Align::Center, true);
  OverlayText(e, "Name" + n, parent, {-160, y}, r.name, 26, ink, kOrder + 2, TextStyle::Align::Left,
              r.isPlayer);
  OverlayText(e, "Points" + n, parent, {220, y}, std::to_string(r.points), 26, ink, kOrder + 2,
              TextStyle::Align::Right, r.isPlayer);
}

}  // namespace

std::string PlayerName(bool japanese) { return services::Texts("leaderboard.player").In(japanese); }

GameObject* BuildLeaderboardScreen(Engine& e, GameObject* parent,
                                   const std::vector<RankedEntry>& ranking,
                                   std::optional<std::int64_t> playerBest, bool japanese) {
  auto t = [japanese](const char* key) { return services::Texts(key).In(japanese); };
  GameObject* root = OverlayPlate(e, "Leaderboard", parent, kPlate, kOrder);
  OverlayRect(e, "Header", root, {0, 395}, {540, 170}, kHeader, kOrder + 1);
  OverlayText(e, "Title", root, {0, 415}, t("leaderboard.title"), 44, kText, kOrder + 2,
              TextStyle::Align::Center, true);
  OverlayText(e, "Subtitle", root, {0, 355}, t("leaderboard.subtitle"), 24, kDim, kOrder + 2);
  std::vector<RankedEntry> rows = ShownRows(ranking);
  for (size_t i = 0; i < rows.size(); ++i) Row(e, root, rows[i], i);
  std::string best =
      playerBest ? t("leaderboard.best") + std::to_string(*playerBest) : t("leaderboard.none");
  OverlayText(e, "PlayerBest", root, {0, -330}, best, 28, kGold, kOrder + 2,
              TextStyle::Align::Center, true);
  Handle<GameObject> self(root);
  OverlayButton(e, "CloseLeaderboard", root, {0, -410}, {260, 76}, t("leaderboard.close"), 30,
                Color::Rgb(0x3d6fd1), kOrder + 3, [self] {
                  if (GameObject* o = self.get()) o->Destroy();
                });
  return root;
}

}  // namespace reversi::online
