/*
 * Checks the class ClassOfLoss gives to losses on and just above each limit.
 */
#include "review/move_class.h"

#include <gtest/gtest.h>

namespace reversi::review {
namespace {

// The upper limits 2, 5 and 11 are inclusive: 2.0 is still GOOD and 2.01 is an INACCURACY. BEST is
// expected for a loss of exactly 0, so 0.01 is already GOOD.
TEST(MoveClassTest, EachLimitBelongsToTheMilderClass) {
  struct Case {
    double loss;
    MoveClass expected;
  };
  for (const Case c : {Case{0.0, MoveClass::BEST},
                       {0.01, MoveClass::GOOD},
                       {2.0, MoveClass::GOOD},
                       {2.01, MoveClass::INACCURACY},
                       {5.0, MoveClass::INACCURACY},
                       {5.01, MoveClass::MISTAKE},
                       {11.0, MoveClass::MISTAKE},
                       {11.01, MoveClass::BLUNDER},
                       {128.0, MoveClass::BLUNDER}}) {
    EXPECT_EQ(ClassOfLoss(c.loss), c.expected) << c.loss;
  }
}

}  // namespace
}  // namespace reversi::review
