#pragma once
// The wording of take-back, resume, hints, pace and the board's
// coordinates, in both languages, kept together.
namespace reversi::game {

struct ComfortText {
  const char* jp;
  const char* en;
  const char* In(bool japanese) const { return japanese ? jp : en; }
};

namespace comfort {
inline constexpr ComfortText TAKE_BACK{"待った", "UNDO"};
inline constexpr ComfortText NO_POINTS{"待ったかヒントを使ったので、ポイントなし",
                                       "No points: a take-back or a hint was used"};
inline constexpr ComfortText CONTINUE{"つづきから", "CONTINUE"};
inline constexpr ComfortText HINT{"ヒント", "HINT"};
inline constexpr ComfortText THINKING{"考え中", "thinking"};
}  // namespace comfort

}  // namespace reversi::game
