// Layout of the house advertisement (540x960 reference canvas, origin at the
// centre, y up): a badge, the game's name, a small board in play, two lines
// about the game and a play button.
#include "online/house_ad_screen.h"

#include <string>

#include "online/screen_kit.h"
#include "services/texts.h"

namespace reversi::online {

using namespace platform;

namespace {

constexpr int kAdOrder = 2100;  // among the overlays, over the leaderboard screen
constexpr Color kAdPlate = Color::Rgb(0x0f3d24);
constexpr Color kBoard = Color::Rgb(0x1f7a45);
constexpr Color kFrame = Color::Rgb(0x5a3a1c);
constexpr Color kLine = Color::Rgb(0x0d4a27);
constexpr Color kBlack = Color::Rgb(0x161616);
constexpr Color kWhite = Color::Rgb(0xf4f4f0);
constexpr Color kAdText = Color::Rgb(0xffffff);
constexpr Color kAccent = Color::Rgb(0xf5c542);

// A 6x6 corner of a game, rows from the top: b black, w white, . empty.
constexpr const char* kDiscs[6] = {"......", ".bw...", "..bbw.", "..wbb.", "...wb.", "......"};
constexpr float kCell = 56;

void Board(Engine& e, GameObject* root) {
  const Vec2 centre{0, 60};
  OverlayRect(e, "BoardFrame", root, centre, {6 * kCell + 24, 6 * kCell + 24}, kFrame, kAdOrder + 1,
              10);
  OverlayRect(e, "Board", root, centre, {6 * kCell, 6 * kCell}, kBoard, kAdOrder + 2);
  for (int i = 1; i < 6; ++i) {
    float d = (static_cast<float>(i) - 3) * kCell;
    OverlayRect(e, "LineV", root, {centre.x + d, centre.y}, {3, 6 * kCell}, kLine, kAdOrder + 3);
    OverlayRect(e, "LineH", root, {centre.x, centre.y + d}, {6 * kCell, 3}, kLine, kAdOrder + 3);
  }
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      char d = kDiscs[r][c];
      if (d == '.') continue;
      Vec2 p{centre.x + (static_cast<float>(c) - 2.5f) * kCell,
             centre.y + (2.5f - static_cast<float>(r)) * kCell};
      OverlayDisc(e, "Shadow", root, {p.x + 2, p.y - 3}, kCell - 10, Color::Rgb(0x000000, 0.35f),
                  kAdOrder + 4);
      OverlayDisc(e, "Disc", root, p, kCell - 10, d == 'b' ? kBlack : kWhite, kAdOrder + 5);
    }
}

}  // namespace

GameObject* BuildHouseAdScreen(Engine& e, GameObject* parent, bool japanese,
                               std::function<void()> onClose) {
  auto t = [japanese](const char* key) { return services::Texts(key).In(japanese); };
  GameObject* root = OverlayPlate(e, "HouseAd", parent, kAdPlate, kAdOrder);
  OverlayRect(e, "Badge", root, {-220, 440}, {64, 34}, kAccent, kAdOrder + 1, 6);
  OverlayText(e, "BadgeText", root, {-220, 440}, t("ad.badge"), 20, kBlack, kAdOrder + 2,
              TextStyle::Align::Center, true);
  OverlayButton(e, "CloseAd", root, {222, 436}, {60, 60}, t("ad.close"), 34,
                Color::Rgb(0x000000, 0.55f), kAdOrder + 6, onClose);
  OverlayText(e, "Title", root, {0, 330}, t("ad.title"), 76, kAdText, kAdOrder + 1,
              TextStyle::Align::Center, true);
  Board(e, root);
  OverlayText(e, "Line1", root, {0, -190}, t("ad.line1"), 27, kAdText, kAdOrder + 1);
  OverlayText(e, "Line2", root, {0, -235}, t("ad.line2"), 27, kAdText, kAdOrder + 1);
  OverlayButton(e, "PlayNow", root, {0, -350}, {320, 88}, t("ad.play"), 34, Color::Rgb(0xd9822b),
                kAdOrder + 6, std::move(onClose));
  return root;
}

}  // namespace reversi::online
