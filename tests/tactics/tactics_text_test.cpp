/*
 * Pins down the tactic texts shown to the player, from the stored strings to what a panel
 * displays. The first tests compare constants and table rows literally, so any wording or spacing
 * change must be made here too. The lookup test then walks the tactic and edge enums through
 * FindTacticsText, and the last three drive SetTacticsText on a fresh panel and read back its text
 * and font sizes.
 */
#include "tactics/tactics_text.h"

#include <gtest/gtest.h>

#include <set>

namespace reversi::tactics {
namespace {

using Info = TacticsList::TacticsInfo;

TEST(TacticsText, NamedPairsHoldJapaneseThenEnglish) {
  EXPECT_EQ(TacticsText::TCT_ONE_JP, "一石返し");
  EXPECT_EQ(TacticsText::TCT_ONE_EN, "Flip One Disc");
  // Index 0 is Japanese and index 1 is English; the later loops over the table rely on this order.
  EXPECT_EQ(TacticsText::TCT_ONE[0], TacticsText::TCT_ONE_JP);
  EXPECT_EQ(TacticsText::TCT_ONE[1], TacticsText::TCT_ONE_EN);
  EXPECT_EQ(TacticsText::DSC_ONE_EN,
            "Flip only one of the opponent's discs. The basic of Reversi.");
  EXPECT_EQ(TacticsText::TCT_MOUNT_JP, "山");
  EXPECT_EQ(TacticsText::TCT_MOUNT_EN, "Balanced Edge");
  EXPECT_EQ(TacticsText::DSC_MOUNT_JP, "辺に自分の石が6個並んだ形。相手は容易に攻められない。");
  EXPECT_EQ(TacticsText::TCT_REPEAT_EN, "Swindle");
  EXPECT_EQ(TacticsText::TCT_MARGIN_JP, "余裕手発射");
  EXPECT_EQ(TacticsText::DSC_BOMB_EN,
            "4 consecutive discs are at the edge. One player's two discs sandwich the other "
            "player's two discs. It causes a critical situation for both the players.");
}

TEST(TacticsText, TrailingSpacesArePartOfTheTexts) {
  EXPECT_EQ(TacticsText::TCT_ATTACK_C_EN, "Attack the C-square ");
  EXPECT_EQ(TacticsText::DSC_PULL_EN, "Force the opponent to break you wall. ");
  EXPECT_EQ(TacticsText::DSC_LINE_EN,
            "You control a diagonal. It often leads to good moves in the endgame.   ");
  EXPECT_EQ(TacticsText::DSC_STONER_EN,
            "Let the opponent take a corner to give yourself a chance to win another corner.    ");
  EXPECT_EQ(TacticsText::DSC_CORNER_EN,
            "The corner disc becomes a stable disc and never be flipped by the opponent.");
  // Twelve English descriptions and one English name end in spaces; no
  // Japanese text does.
  int trailing = 0;
  for (const TacticsTextRow& row : TACTICS_TEXTS) {
    for (const TextPair* pair : {&row.name, &row.description}) {
      EXPECT_NE((*pair)[0].back(), ' ') << row.key;
      EXPECT_FALSE((*pair)[0].empty() || (*pair)[1].empty()) << row.key;
      // Looks only at the last character, so a text counts once however many spaces it ends in:
      // DSC_STONER_EN has four and adds 1.
      trailing += (*pair)[1].back() == ' ' ? 1 : 0;
    }
  }
  EXPECT_EQ(trailing, 13);
}

TEST(TacticsText, OneRowPerTacticThenPerShape) {
  std::set<std::string_view> names;
  for (int t = 0; t <= static_cast<int>(Tactics::REPEAT); ++t) {
    const TacticsTextRow* row = FindTacticsText({static_cast<Tactics>(t), Edge::NONE});
    // Stops the test on a null result, since the next lines dereference the row.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->key, TacticsName(static_cast<Tactics>(t)));
    // The set drops duplicates, so its final size matches the row count only if the two loops
    // reach that many different English names.
    names.insert(row->name[1]);
  }
  for (int e = 0; e <= static_cast<int>(Edge::BOMB); ++e) {
    const TacticsTextRow* row = FindTacticsText({Tactics::EDGE, static_cast<Edge>(e)});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->key, EdgeName(static_cast<Edge>(e)));
    names.insert(row->name[1]);
  }
  EXPECT_EQ(names.size(), TACTICS_TEXT_ROWS);
  EXPECT_FALSE(FindTacticsText({Tactics::OPENING, Edge::NONE}));
  // EDGE has no text of its own; it needs a shape to select a row.
  EXPECT_FALSE(FindTacticsText({Tactics::EDGE, Edge::NONE}));
  EXPECT_FALSE(FindTacticsText({Tactics::COUNT, Edge::NONE}));
  // The edge shape only matters for EDGE.
  EXPECT_EQ(FindTacticsText({Tactics::WALL, Edge::MOUNT}), &TACTICS_TEXTS[3]);
}

TEST(TacticsText, SetTacticsTextInJapanese) {
  TacticsText panel;
  panel.SetTacticsText(Info{Tactics::EDGE, Edge::MOUNT}, true);
  EXPECT_EQ(panel.tactics.text, "山");
  EXPECT_EQ(panel.description.text, TacticsText::DSC_MOUNT_JP);
  EXPECT_EQ(panel.tactics.fontSize, 56);
  EXPECT_EQ(panel.description.fontSize, 48);
}

TEST(TacticsText, SetTacticsTextInEnglish) {
  TacticsText panel;
  panel.SetTacticsText(Info{Tactics::EDGE, Edge::MOUNT}, false);
  EXPECT_EQ(panel.tactics.text, "Balanced Edge");
  EXPECT_EQ(panel.description.text, TacticsText::DSC_MOUNT_EN);
  EXPECT_EQ(panel.tactics.fontSize, 48);
  EXPECT_EQ(panel.description.fontSize, 36);
  panel.SetTacticsText(Info{Tactics::STONER, Edge::NONE}, false);
  EXPECT_EQ(panel.tactics.text, "Stoner Trap");
}

TEST(TacticsText, ValuesWithoutTextsLeaveTheTextsButSetTheFonts) {
  TacticsText panel;
  panel.SetTacticsText(Info{Tactics::CORNER, Edge::NONE}, false);
  // The lookup finds no row here, so the English name from the CORNER call stays while the name
  // font becomes the Japanese 56. Text and font can therefore belong to different languages.
  panel.SetTacticsText(Info{Tactics::OPENING, Edge::NONE}, true);
  EXPECT_EQ(panel.tactics.text, "Take the Corner");
  EXPECT_EQ(panel.tactics.fontSize, 56);
  // Switching back to English resets the description font from 48 to 36, again without touching
  // the CORNER text.
  panel.SetTacticsText(Info{Tactics::EDGE, Edge::NONE}, false);
  EXPECT_EQ(panel.description.text, TacticsText::DSC_CORNER_EN);
  EXPECT_EQ(panel.description.fontSize, 36);
}

}  // namespace
}  // namespace reversi::tactics
