/*
 * Checks that ParseTranscript reads differently written move lists to the same moves, and that a
 * bad token is reported with its text and position. TranscriptText is the way back, but it leaves
 * the passes out.
 */
#include "records/transcript.h"

#include <gtest/gtest.h>

namespace reversi::records {
namespace {

struct FormCase {
  const char* text;
  const char* normal;  // the moves written together, passes as "PA"
};

// Keeps passes in the text, unlike TranscriptText, so a pass that was lost or added while reading
// shows up in the comparison.
std::string Written(const std::vector<RecordMove>& moves) {
  std::string s;
  for (const RecordMove& m : moves) s += MoveName(m);
  return s;
}

// Move numbers are skipped only with their dots, whether a space follows or not. Empty or blank
// text is a valid list of no moves, not an error.
TEST(TranscriptTest, ReadsEveryCommonForm) {
  const FormCase cases[] = {
      {"f5d6c3d3c4", "f5d6c3d3c4"},
      {"F5D6c3", "f5d6c3"},
      {"f5 d6  c3\n d3", "f5d6c3d3"},
      {"f5,d6, c3;d3", "f5d6c3d3"},
      {"1. F5 f4 2. E3 f6", "f5f4e3f6"},
      {"1.F5 f4 2.E3 f6 3.d3", "f5f4e3f6d3"},
      {"1. f5 1... d6", "f5d6"},
      {"f5 PA d6 pass c3", "f5PAd6PAc3"},
      {"f5paD6Pass", "f5PAd6PA"},
      {"", ""},
      {"  \n", ""},
  };
  for (const FormCase& c : cases) {
    const auto moves = ParseTranscript(c.text);
    ASSERT_TRUE(moves) << c.text << ": " << moves.error;
    EXPECT_EQ(Written(*moves.value), c.normal) << c.text;
  }
}

struct BadCase {
  const char* text;
  const char* error;
};

// Positions count from 1 and include spaces and move numbers: in `1. F5 f4 2x E3` the token `2x`
// starts at character 10. It is an error because a number without a dot is not a move number.
TEST(TranscriptTest, NamesTheFirstBadTokenAndWhereItStarts) {
  const BadCase cases[] = {
      {"f5d6z3", "\"z3\" at character 5"},          {"f5 d9 c3", "\"d9\" at character 4"},
      {"1. F5 f4 2x E3", "\"2x\" at character 10"}, {"f5d", "\"d\" at character 3"},
      {"f5 i1", "\"i1\" at character 4"},           {"f5 -- d6", "\"--\" at character 4"},
      {"f5d6c3 x", "\"x\" at character 8"},
  };
  for (const BadCase& c : cases) {
    const auto moves = ParseTranscript(c.text);
    ASSERT_FALSE(moves) << c.text;
    EXPECT_NE(moves.error.find(c.error), std::string::npos) << c.text << ": " << moves.error;
  }
}

TEST(TranscriptTest, WritesSquaresTogetherWithoutPasses) {
  const auto moves = ParseTranscript("F5 PA d6");
  ASSERT_TRUE(moves);
  EXPECT_EQ(TranscriptText(*moves.value), "f5d6");
}

}  // namespace
}  // namespace reversi::records
