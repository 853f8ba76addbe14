/*
 * Holds the texts as a compile-time table of string views and gives two ways into it. Code that
 * has a recorded history entry goes through FindTacticsText, which computes the row from the enum
 * values, while code that wants one fixed text uses the named constants of TacticsText. A panel
 * object is filled by SetTacticsText, which copies the views into its own strings and sets the
 * font sizes. Both ways depend on the row order, so the table, the Tactics and Edge enums and the
 * numbers given to the constants have to change together.
 */
#pragma once
// The names and descriptions of the tactics in Japanese and English, one row
// per tactic ONE to REPEAT (in Tactics order) and per edge shape WING to
// BOMB, and the text panel that shows one of them. Several English texts
// end in spaces; they are part of the texts.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "tactics/tactics_list.h"

namespace reversi::tactics {

// Element 0 Japanese, element 1 English.
using TextPair = std::array<std::string_view, 2>;

// One row of the table. Its views point at string literals, which live as long as the program, so
// rows and pointers to them can be kept without any ownership.
struct TacticsTextRow {
  // Lookup goes by row number, not by this key; the static_asserts in tactics_text.cpp compare the
  // keys of the REPEAT and BOMB rows to catch a shifted table.
  std::string_view key;  // the tactic or edge shape the row stands for
  // Indexed by language like the description, so one index, 0 or 1, picks matching texts from
  // both.
  TextPair name;
  TextPair description;
};

// 25 tactics from ONE (0) to REPEAT (24) plus 4 edge shapes make 29. A row too many does not
// compile; a row too few leaves the last row empty, and the static_assert on BOMB in
// tactics_text.cpp then fails.
inline constexpr std::size_t TACTICS_TEXT_ROWS = 29;

// clang-format off
inline constexpr std::array<TacticsTextRow, TACTICS_TEXT_ROWS> TACTICS_TEXTS = {{
    {"ONE",
     {"一石返し", "Flip One Disc"},
     {"一石だけを返す打ち方。リバーシの基本。",
      "Flip only one of the opponent's discs. The basic of Reversi."}},
    {"DUMPLING",
     {"団子石", "Dumpling Discs"},
     {"自分の石が団子のように固まっている形。相手の打てる場所を減らすことができる。",
      "A bunch of your consecutive discs fill the squares like dumplings. This shape limits the opponent's possible moves."}},
    {"DIVIDE",
     {"中割り", "Perfect Move"},
     {"固まった石の内側を返すこと。自分の打てる場所を増やすことができる。",
      "Flip discs that are surrounded by other discs. The perfect move to increase your possible moves."}},
    {"WALL",
     {"壁", "Wall"},
     {"外側の石が自分の石ばかりになっていること。打てる場所が少なくなってしまう。",
      "An unbroken line of frontier discs of the same color. Walls restrict your possible moves. "}},
    {"BREAK",
     {"壁破り", "Break the Wall"},
     {"相手の壁を分断すること。相手の打てる場所を増やしてしまう。",
      "A move that breaks the opponent's wall. This increases the opponent's possible moves. "}},
    {"PULL",
     {"引っ張り", "Pulling"},
     {"自分の壁を相手が壊さざるをえない状況にすること。",
      "Force the opponent to break you wall. "}},
    {"MIDDLE",
     {"中辺の横取り", "Middle Edge Interception"},
     {"辺の1列内側（中辺）にある相手の石を、中辺に打って返すこと。壁を作ってしまいやすい。",
      "Play into a square one row inside an edge excluding X squares, and flip the opponent's discs on the same row. This move is likely to create a wall."}},
    {"PUT_A",
     {"A打ち", "Play the A-square"},
     {"隅の2マス隣に打つこと。",
      "Play into a square two squares away from a corner."}},
    {"PUT_B",
     {"B打ち", "Play the B-square"},
     {"隅の3マス隣に打つこと。",
      "Play into a square three squares away from a corner."}},
    {"PUT_C",
     {"C打ち", "Play the C-square"},
     {"隅の隣のマスに打つこと。相手に隅を取られやすくなってしまう。",
      "Play into a square adjacent to a corner. This move makes it easier for the opponent to grab the corner. "}},
    {"FOLLOW",
     {"付け手", "Attach Move"},
     {"相手の辺打ちに張り付くように打つこと。相手に辺の確保を迫ることができる。",
      "Play to adhere to the opponent's discs on the edge, forcing the opponent to secure the squares on the edge."}},
    {"COUNTER",
     {"切り返し", "Cut Back"},
     {"相手の付け手に対して、反対側に自分の石を付けること。逆に相手に辺の確保を迫ることができる。",
      "When the opponent played the attach move, you take the square opposite to the opponent's disc, forcing him to secure the edge. "}},
    {"RASP",
     {"やすり攻め", "File Attack"},
     {"隅を起点にして確定石を増やすこと。",
      "If you take a corner, use it as a starting point to build up stable discs. "}},
    {"MARGIN",
     {"余裕手発射", "Free Move"},
     {"自分だけが打つことができて、しかも相手に新たな好手を与えない場所に打つこと。",
      "A move available to only one player which, when taken, does not allow any safe moves for the opponent."}},
    {"SPECIFY",
     {"指定打ち", "Forced Move"},
     {"打てる場所が1マスしかなくなり、強制的にそのマスに打たされてしまうこと。",
      "A move on which a player has only one legal play."}},
    {"EVEN",
     {"偶数理論", "Even Number Theory"},
     {"偶数空きの場所と奇数空きの場所があるとき、奇数空きに優先して打つこと。",
      "When there are even-numbered and odd-numbered regions, it's better to play into the odd-numbered region."}},
    {"LAST",
     {"手止まり", "Last Move"},
     {"1マス空きになっている場所に打つこと。",
      "Play into the last one square out of a group of empty squares."}},
    {"ATTACK_C",
     {"C攻め", "Attack the C-square "},
     {"相手が単独で隅の隣に打っているとき、その4マス隣の辺に打つこと。隅を取るチャンス。",
      "When the opponent occupies a square adjacent to a corner, you play into the square 4 squares away from the C-square. This move gives you a chance to grab the corner. "}},
    {"TWIN",
     {"双方C打ち", "Both Players Attack the C-square"},
     {"同じ辺の両側で、双方が隅の隣に打つこと。双方ともに危険な状態。",
      "Both players play into the squares adjacent to the corners on both ends of the same edge. This move is equally dangerous for both players."}},
    {"ATTACK_WING",
     {"ウィング攻め", "Attack the Unbalanced Edge"},
     {"相手のウィングに対してXに打つこと。隅を取るチャンス。",
      "Play the X-square against the opponent's unbalanced edge. This move gives you a chance to grab the corner."}},
    {"LINE",
     {"ライン", "Line"},
     {"対角線に自分の石だけが並んだ形。終盤で好手になることが多い。",
      "You control a diagonal. It often leads to good moves in the endgame.   "}},
    {"STONER",
     {"ストーナー", "Stoner Trap"},
     {"相手にあえて隅を取らせて、自分が隅を取り返すチャンスを作る戦法。",
      "Let the opponent take a corner to give yourself a chance to win another corner.    "}},
    {"PUT_X",
     {"X打ち", "Play the X-square"},
     {"隅の斜め隣のマスに打つこと。相手に隅を取られやすくなってしまう。",
      "Play into a square diagonally adjacent to a corner. This move makes it easier for the opponent to grab the corner."}},
    {"CORNER",
     {"隅打ち", "Take the Corner"},
     {"隅に打つこと。隅の石は確定石になり、決して相手に返されない。",
      "The corner disc becomes a stable disc and never be flipped by the opponent."}},
    {"REPEAT",
     {"連打", "Swindle"},
     {"2マス空きになっている場所に自分が連続で打つこと。",
      "A player moves into a pair, but the opponent does not have a legal move to the other square of the pair so the first player gets the both moves in the pair. "}},
    {"WING",
     {"ウィング", "Unbalanced Edge"},
     {"辺に自分の石が5個並んだ形。相手に隅を取られやすくなってしまう。",
      "You have 5 consecutive discs at the edge, making it easier for the opponent to grab the corner. "}},
    {"BLOCK",
     {"ブロック", "Block"},
     {"辺に自分の石が4個並んだ形。",
      "You have 4 consecutive discs at the edge."}},
    {"MOUNT",
     {"山", "Balanced Edge"},
     {"辺に自分の石が6個並んだ形。相手は容易に攻められない。",
      "You have 6 consecutive discs at the edge, making it difficult for the opponent to attack. "}},
    {"BOMB",
     {"爆弾", "Bomb"},
     {"辺に石が4個並んでおり、外側と内側が違う色になっている形。双方ともに危険な状態。",
      "4 consecutive discs are at the edge. One player's two discs sandwich the other player's two discs. It causes a critical situation for both the players."}},
}};
// clang-format on

// The row shown for a tactic (EDGE by its shape), or null for OPENING, EDGE
// with NONE and values outside the enumerations.
const TacticsTextRow* FindTacticsText(const TacticsList::TacticsInfo& info);

// One text panel: a tactic's name and its description.
class TacticsText {
 public:
  // The sizes depend on the language alone, not on the length of a text. In both languages the
  // name is set larger than its description: 56 over 48 in Japanese, 48 over 36 in English.
  static constexpr int TCT_FONT_SIZE_JP = 56;
  static constexpr int DSC_FONT_SIZE_JP = 48;
  static constexpr int TCT_FONT_SIZE_EN = 48;
  static constexpr int DSC_FONT_SIZE_EN = 36;

// Defines six class constants for one row. For WING and 25 these are TCT_WING and DSC_WING,
// references to the name and description pairs inside the table, and TCT_WING_JP, TCT_WING_EN,
// DSC_WING_JP and DSC_WING_EN, views of the single texts. Nothing is copied from the table but the
// views. The definition runs over several lines by its trailing backslashes, so a line comment
// inside it would swallow the lines that follow.
#define REVERSI_TACTICS_TEXT(KEY, ROW)                                                  \
  static constexpr const TextPair& TCT_##KEY = TACTICS_TEXTS[ROW].name;                 \
  static constexpr const TextPair& DSC_##KEY = TACTICS_TEXTS[ROW].description;          \
  static constexpr std::string_view TCT_##KEY##_JP = TACTICS_TEXTS[ROW].name[0];        \
  static constexpr std::string_view TCT_##KEY##_EN = TACTICS_TEXTS[ROW].name[1];        \
  static constexpr std::string_view DSC_##KEY##_JP = TACTICS_TEXTS[ROW].description[0]; \
  static constexpr std::string_view DSC_##KEY##_EN = TACTICS_TEXTS[ROW].description[1];
  // The second argument is the row in TACTICS_TEXTS and is written by hand: the macro does not
  // compare KEY with the key of that row. Inserting a row in the table therefore means renumbering
  // the lines after it here. Numbers 0 to 24 equal the Tactics values, and 25 to 28 are EDGE plus
  // the Edge value, as in FindTacticsText.
  REVERSI_TACTICS_TEXT(ONE, 0)
  REVERSI_TACTICS_TEXT(DUMPLING, 1)
  REVERSI_TACTICS_TEXT(DIVIDE, 2)
  REVERSI_TACTICS_TEXT(WALL, 3)
  REVERSI_TACTICS_TEXT(BREAK, 4)
  REVERSI_TACTICS_TEXT(PULL, 5)
  REVERSI_TACTICS_TEXT(MIDDLE, 6)
  REVERSI_TACTICS_TEXT(PUT_A, 7)
  REVERSI_TACTICS_TEXT(PUT_B, 8)
  REVERSI_TACTICS_TEXT(PUT_C, 9)
  REVERSI_TACTICS_TEXT(FOLLOW, 10)
  REVERSI_TACTICS_TEXT(COUNTER, 11)
  REVERSI_TACTICS_TEXT(RASP, 12)
  REVERSI_TACTICS_TEXT(MARGIN, 13)
  REVERSI_TACTICS_TEXT(SPECIFY, 14)
  REVERSI_TACTICS_TEXT(EVEN, 15)
  REVERSI_TACTICS_TEXT(LAST, 16)
  REVERSI_TACTICS_TEXT(ATTACK_C, 17)
  REVERSI_TACTICS_TEXT(TWIN, 18)
  REVERSI_TACTICS_TEXT(ATTACK_WING, 19)
  REVERSI_TACTICS_TEXT(LINE, 20)
  REVERSI_TACTICS_TEXT(STONER, 21)
  REVERSI_TACTICS_TEXT(PUT_X, 22)
  REVERSI_TACTICS_TEXT(CORNER, 23)
  REVERSI_TACTICS_TEXT(REPEAT, 24)
  REVERSI_TACTICS_TEXT(WING, 25)
  REVERSI_TACTICS_TEXT(BLOCK, 26)
  REVERSI_TACTICS_TEXT(MOUNT, 27)
  REVERSI_TACTICS_TEXT(BOMB, 28)
#undef REVERSI_TACTICS_TEXT

  // A text element of the panel.
  struct TextElement {
    // An owned copy of the table's text, empty until SetTacticsText first finds a row.
    std::string text;
    // Stays 0 until the first SetTacticsText, which sets it even when no row is found.
    int fontSize = 0;
  };

  // Fills the panel for `info` in the language (Japanese when
  // `isLanguageJapanese`, else English). Values without texts leave the
  // texts as they are; the font sizes are set in every case.
  void SetTacticsText(const TacticsList::TacticsInfo& info, bool isLanguageJapanese);

  // Gets the TCT size of the language, and its text from the row's name pair.
  TextElement tactics;      // the name
  // Changes together with the name, from the same row and language, so the two stay a matching
  // pair.
  TextElement description;  // the description
};

}  // namespace reversi::tactics
