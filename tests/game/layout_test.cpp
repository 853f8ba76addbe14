// The game screen's layout at every viewing angle: the board stands between
// the two players' panels without touching the person's turn glow, and the
// space above it is no wide empty band; with the help window closed its
// place at the bottom shows the moves instead of an empty band.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_env.h"
#include "platform/camera.h"
#include "platform/object_path.h"

namespace reversi::testing_env {
namespace {

constexpr float GLOW_HALF_HEIGHT = 43;  // the turn glow around a panel, canvas units

class Layout : public GameScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  // Screen y (down) of a square's centre.
  float SquareY(int row, int col) {
    const platform::Vec3 world = game::BoardController::Instance()->Square(row, col)->position();
    return platform::Camera::Main()->WorldToScreenPoint(world).y;
  }
  // Screen y of a panel's centre (a 540x960 screen: the canvas is the screen).
  float PanelY(const char* name) { return 480 - e().Find(name)->position().y; }
};

TEST_P(Layout, TheBoardFillsTheSpaceBetweenThePanels) {
  game::Option().SetAngleNo(GetParam());
  StartMatch("2p");
  ASSERT_TRUE(Script("wait-idle 30\n"));
  // The board's outer edges: half a square and the border beyond the outer squares.
  const float pitchTop = SquareY(1, 0) - SquareY(0, 0);
  const float pitchBottom = SquareY(7, 0) - SquareY(6, 0);
  const float boardTop = std::min(SquareY(0, 0), SquareY(0, 7)) - pitchTop;
  const float boardBottom = std::max(SquareY(7, 0), SquareY(7, 7)) + pitchBottom;
  const float above = PanelY("OpponentSide") + GLOW_HALF_HEIGHT;
  const float below = PanelY("PlayerSide") - GLOW_HALF_HEIGHT;
  EXPECT_GT(below - boardBottom, 20) << "the person's glow stays clear of the board";
  EXPECT_GT(boardTop - above, 20);
  EXPECT_LT(boardTop - above, 90) << "no wide empty band above the board";
}

INSTANTIATE_TEST_SUITE_P(Angles, Layout, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Angle" + std::to_string(info.param); });

// What the band shows: the share of its pixels that differ from the
// screen's flat background (plates, texts), and the number of bright ones
// (texts).
struct Band {
  double covered = 0;
  int bright = 0;
};

Band Measure(SDL_Surface* s, int top) {
  const auto background = platform::Color::Rgb(0x10261f);
  int differing = 0;
  Band band;
  SDL_LockSurface(s);
  for (int y = top; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g,
                 &b);
      const float d = std::abs(r / 255.0f - background.r) + std::abs(g / 255.0f - background.g) +
                      std::abs(b / 255.0f - background.b);
      differing += d > 0.01f;
      band.bright += std::max({r, g, b}) > 160;
    }
  }
  SDL_UnlockSurface(s);
  band.covered = static_cast<double>(differing) / ((s->h - top) * s->w);
  return band;
}

struct Screen {
  int width, height, angle;
};

class BottomBand : public GameScreenTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(BottomBand, WithTheHelpWindowClosedItsPlaceListsTheMoves) {
  const Screen& screen = GetParam();
  UseScreen(screen.width, screen.height);
  game::Option().SetIsEffectOff(true);
  game::Option().SetAngleNo(screen.angle);
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares("f5 d6 c3") + "seconds 0.5\n"));
  // Under the person's panel and its glow, to the screen's bottom.
  const float canvasToScreen = static_cast<float>(screen.width) / 540;
  const float panelBottom =
      game::CanvasHalfHeight(e()) - e().Find("PlayerSide")->position().y + GLOW_HALF_HEIGHT;
  const int top = static_cast<int>(panelBottom * canvasToScreen) + 8;
  ASSERT_LT(top, screen.height - 170) << "a band of about 180 pixels";
  backend().Render();
  const Band band = Measure(backend().surface(), top);
  EXPECT_GT(band.covered, 0.6) << "the band is not left empty";
  EXPECT_GT(band.bright, 100) << "it says something";
  auto shows = [&](const std::string& name) {
    platform::GameObject* o = platform::FindByPath(e(), "Game/MoveRecord/" + name);
    return o ? o->GetComponent<platform::Text>()->text : "(hidden)";
  };
  EXPECT_EQ(shows("Number0") + ": " + shows("Move0") + " " + shows("Move1") + " " + shows("Move2"),
            "1: f5 d6 c3");
  EXPECT_EQ(shows("Move3"), "");
  EXPECT_EQ(shows("Number1"), "") << "no row yet";
  // "?" brings the help window over the list, which hides at once.
  ASSERT_TRUE(Script("tap-object Game/HelpButton\nframes 1\n"));
  EXPECT_EQ(platform::FindByPath(e(), "Game/MoveRecord/Move0"), nullptr);
  ASSERT_TRUE(Script("seconds 0.5\ntap-object Game/HelpButton\nseconds 0.5\n"));
  EXPECT_NE(platform::FindByPath(e(), "Game/MoveRecord/Move0"), nullptr)
      << "back once the window is closed";
}

INSTANTIATE_TEST_SUITE_P(Screens, BottomBand,
                         ::testing::Values(Screen{540, 960, 0}, Screen{540, 960, 1},
                                           Screen{540, 960, 2}, Screen{540, 1170, 0}),
                         [](const auto& info) {
                           const Screen& s = info.param;
                           return std::to_string(s.width) + "x" + std::to_string(s.height) +
                                  "Angle" + std::to_string(s.angle);
                         });

// Each side's panel names its player and shows its colour's disc: the
// computer with the badge of its level, the second person as the rival,
// the person's disc the colour they play.
struct Sides {
  const char* name;
  const char* mode;
  int level;
  const char* first;
  bool japanese;
  const char* person;
  const char* opponent;
  bool personBlack;
};

class SidePanels : public GameScreenTest, public ::testing::WithParamInterface<Sides> {};

TEST_P(SidePanels, NameTheirPlayersAndShowTheirColours) {
  const Sides& c = GetParam();
  game::Option().SetIsLanguageJapanese(c.japanese);
  StartMatch(c.mode, c.level, c.first);
  ASSERT_TRUE(Script("frames 2\n"));
  EXPECT_EQ(Words(platform::FindByPath(e(), "Game/PlayerSide/Name")), c.person);
  EXPECT_EQ(Words(platform::FindByPath(e(), "Game/OpponentSide/Name")), c.opponent);
  auto disc = [&](const char* path) {
    platform::GameObject* o = platform::FindByPath(e(), path);
    auto* anim = o ? o->GetComponent<platform::AnimationRoot>() : nullptr;
    return anim && anim->data ? std::filesystem::path(anim->data->path).filename().string() : "";
  };
  const std::string black = "icon_black.json", white = "icon_white.json";
  EXPECT_EQ(disc("Game/PlayerSide/Disc"), c.personBlack ? black : white);
  EXPECT_EQ(disc("Game/OpponentSide/Disc"), c.personBlack ? white : black);
}

INSTANTIATE_TEST_SUITE_P(Matches, SidePanels,
                         ::testing::Values(Sides{"ComputerLevel1PersonFirst", "ai", 1, "player",
                                                 false, "YOU", "COMPUTER Lv.1", true},
                                           Sides{"ComputerLevel12ComputerFirst", "ai", 12, "cpu",
                                                 false, "YOU", "COMPUTER Lv.12", false},
                                           Sides{"ComputerJapanese", "ai", 5, "player", true,
                                                 "あなた", "コンピューター Lv.5", true},
                                           Sides{"TwoPeopleJapanese", "2p", 1, "player", true,
                                                 "あなた 1P", "あいて 2P", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reversi::testing_env
