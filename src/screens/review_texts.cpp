#include "screens/review_texts.h"

#include <array>
#include <vector>

namespace reversi::screens {
namespace {

struct Entry {
  std::string_view key;  // "%d" and "%s" are filled in by Format
  FrontText text;
};

const std::vector<Entry>& Table() {
  static const std::vector<Entry> table{{
      {"review.title", {"振り返り", "REVIEW"}},
      {"review.button", {"振り返り", "REVIEW"}},
      {"review.back", {"もどる", "BACK"}},
      {"review.start", {"開始局面", "Start"}},
      {"review.move", {"%d手目 %s %s", "Move %d: %s %s"}},
      {"review.black", {"黒", "Black"}},
      {"review.white", {"白", "White"}},
      {"review.pass", {"パス", "pass"}},
      {"review.waiting", {"この手を解析中…", "Analysing this move…"}},
      {"review.progress", {"解析 %d / %d", "Analysed %d / %d"}},
      {"review.done", {"解析完了", "Analysis complete"}},
      {"review.values", {"評価 %s  最善 %s %s  損失 %s", "Value %s  best %s %s  loss %s"}},
      {"review.exact", {"(読み切り)", "(exact)"}},
      {"review.played", {"打った手", "Played"}},
      {"review.bestmove", {"最善手", "Best move"}},
      {"review.notactic", {"(技なし)", "(no tactic)"}},
      {"review.graph", {"黒から見た評価", "value for black"}},
      {"review.end", {"終局 黒 %d - 白 %d", "Game over: black %d, white %d"}},
      {"review.you", {"あなた", "You"}},
      {"review.p1", {"1P", "Player 1"}},
      {"review.p2", {"2P", "Player 2"}},
      {"review.players", {"黒 %s ・ 白 %s", "Black: %s · White: %s"}},
      {"games.button", {"対局", "GAMES"}},
      {"games.title", {"対局の記録", "GAMES"}},
      {"games.empty", {"まだ対局がありません", "No games yet"}},
      {"games.damaged", {"読めないファイル", "damaged file"}},
      {"games.vs", {"Lv.%d", "Level %d"}},
      {"games.twoplayers", {"2人対戦", "2 players"}},
      {"games.page", {"%d / %d", "%d / %d"}},
      {"games.unfinished", {"中断", "Unfinished"}},
      {"games.other", {"%s 対 %s", "%s vs %s"}},
      {"games.won", {"%d石差で勝ち", "Won by %d"}},
      {"games.lost", {"%d石差で負け", "Lost by %d"}},
      {"games.draw", {"引き分け", "Draw"}},
      {"games.blackwon", {"黒の%d石差勝ち", "Black won by %d"}},
      {"games.whitewon", {"白の%d石差勝ち", "White won by %d"}},
  }};
  return table;
}

}  // namespace

const FrontText& ReviewText(std::string_view key) {
  for (const Entry& e : Table())
    if (e.key == key) return e.text;
  return Texts(key);  // logs the unknown key once
}

const FrontText& ClassText(review::MoveClass moveClass) {
  static const std::array<FrontText, review::MOVE_CLASS_COUNT> names{{
      {"最善", "Best"},
      {"好手", "Good"},
      {"緩手", "Inaccuracy"},
      {"悪手", "Mistake"},
      {"大悪手", "Blunder"},
  }};
  return names[static_cast<std::size_t>(moveClass)];
}

}  // namespace reversi::screens
