/*
 * Checks how game records get from the yearly database files into a form that can be learned from.
 * AppendDatabase adds a file's raw 68-byte records to a RecordBook, counting into a ReadSummary
 * and reporting to the job's log; RemoveDamagedRecords then drops the records that do not hold up.
 * LearningTarget turns a stored black count into a disc difference from -64 to 64, and
 * WriteDatabase puts a book back into one file. Real files serve as the reference, and several
 * damaged ones are made by changing bytes of a copy.
 */
#include "learning/game_records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "ai/board.h"
#include "rules/wthor.h"
#include "test_util.h"

namespace reversi::learning {
namespace {

using testing::FileBytes;
using testing::RecordingJob;
using testing::ScratchDir;
using testing::WthorFile;

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST(WthorReading, RealFileHeaderAndRecordCount) {
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  ASSERT_TRUE(AppendDatabase(WthorFile(1977), "WTH_1977.wtb", book, summary, log.job));
  EXPECT_EQ(book.records.size(), 12u);
  EXPECT_EQ(summary.filesRead, 1);
  EXPECT_EQ(summary.recordsRead, 12);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  // The first record: tournament 1, black player 346, white 885, black 34.
  const Record& first = book.records[0];
  // The tournament number is stored low byte first; << binds tighter than |, so the second byte is
  // shifted before the two are joined.
  EXPECT_EQ(first[0] | first[1] << 8, 1);
  EXPECT_EQ(first[RESULT_INDEX], 34);
  // A move byte holds the row in its tens digit and the column in its units, both from 1: 56 is
  // row 5, column 6.
  EXPECT_EQ(first[RECORD_BEGIN], 56) << "every game starts at f5";
  EXPECT_EQ(MoveCount(first), 60);
  EXPECT_EQ(book.Where(0), "WTH_1977.wtb record 1");
  EXPECT_EQ(book.Where(11), "WTH_1977.wtb record 12");
}

TEST(WthorReading, AgreesWithTheRulesParserOnABigYear) {
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  ASSERT_TRUE(AppendDatabase(WthorFile(1990), "WTH_1990.wtb", book, summary, log.job));
  const auto parsed = wthor::ReadFile(WthorFile(1990));
  ASSERT_TRUE(parsed) << parsed.error;
  ASSERT_EQ(book.records.size(), parsed.value->games.size());
  EXPECT_EQ(book.records.size(), 2986u);
  for (std::size_t i = 0; i < book.records.size(); ++i) {
    const wthor::Game& g = parsed.value->games[i];
    ASSERT_EQ(book.records[i][RESULT_INDEX], g.blackScore);
    ASSERT_EQ(MoveCount(book.records[i]), static_cast<int>(g.moveBytes.size()));
    ASSERT_FALSE(CheckRecord(book.records[i])) << book.Where(i);
  }
}

TEST(WthorReading, ARecordReplaysToItsStoredFinalCount) {
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  ASSERT_TRUE(AppendDatabase(WthorFile(1977), "WTH_1977.wtb", book, summary, log.job));
  auto board = std::make_unique<ai::Board>();
  const Record& r = book.records[0];
  for (int j = 0; j < MoveCount(r); ++j) {
    const std::uint8_t m = r[RECORD_BEGIN + j];
    // Byte 56 gives (5 - 1) * 8 + (6 - 1) = 37, the zero-based square. The replay has no step for
    // a pass, so the board has to hand the turn over itself.
    const int square = (m / 10 - 1) * 8 + (m % 10 - 1);
    const auto moves = board->GetMobility();
    ASSERT_TRUE(moves);
    ASSERT_NE(std::find(moves->begin(), moves->end(), square), moves->end()) << "move " << j + 1;
    board->PutStone(m / 10 - 1, m % 10 - 1);
  }
  EXPECT_TRUE(board->IsFinished());
  EXPECT_EQ(board->CountBlackStone(), 34);
  EXPECT_EQ(board->CountBlackStone() + board->CountWhiteStone(), 64);
}

TEST(WthorReading, EveryFinishedGameOfAYearMatchesByte6) {
  // Byte 6 is black's discs, plus the empty squares when black won.
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  ASSERT_TRUE(AppendDatabase(WthorFile(1986), "WTH_1986.wtb", book, summary, log.job));
  auto board = std::make_unique<ai::Board>();
  int finished = 0;
  for (std::size_t i = 0; i < book.records.size(); ++i) {
    const Record& r = book.records[i];
    // One board serves all games, so it must go back to the start position before each replay.
    board->InitReversi();
    for (int j = 0; j < MoveCount(r); ++j) {
      board->PutStone(r[RECORD_BEGIN + j] / 10 - 1, r[RECORD_BEGIN + j] % 10 - 1);
    }
    if (!board->IsFinished()) continue;
    ++finished;
    const int black = board->CountBlackStone(), white = board->CountWhiteStone();
    const int b = r[RESULT_INDEX];
    const int empties = 64 - black - white;
    if (black > white) {
      // With 40 black, 20 white and 4 empty squares the file stores 44; had white won, black's own
      // count would stand.
      ASSERT_EQ(b, black + empties) << book.Where(i);
    } else if (black < white) {
      ASSERT_EQ(b, black) << book.Where(i);
    } else {
      // A draw leaves an even number of squares empty, since the two counts are equal, so the
      // halving is exact: 30 to 30 stores 32.
      ASSERT_EQ(b, black + empties / 2) << book.Where(i);
    }
  }
  EXPECT_EQ(finished, 1430);  // 10 of the 1440 games stop before the end
}

TEST(LearningTarget, BlackWipedOutIsMinus64) {
  // The arguments are the stored black count, the number of moves and whether white was wiped out.
  // A zero count gives -64 however few discs were on the board.
  EXPECT_EQ(LearningTarget(0, 60, false), -64);
  EXPECT_EQ(LearningTarget(0, 20, false), -64);
}

TEST(LearningTarget, GeneralFormulaIsTheDiscDifference) {
  // The board holds four discs more than the moves played, so the difference is 2 * b - (moves +
  // 4): for 30 and 58 that is 60 - 62 = -2.
  EXPECT_EQ(LearningTarget(34, 60, false), 4);    // 34 - 30
  EXPECT_EQ(LearningTarget(20, 60, false), -24);  // 20 - 44
  EXPECT_EQ(LearningTarget(32, 60, false), 0);
  EXPECT_EQ(LearningTarget(30, 58, false), -2);  // 30 of 62 discs
  EXPECT_EQ(LearningTarget(1, 9, false), -11);   // 1 of 13 discs
}

TEST(LearningTarget, ByteSixEqualToTheMoveCountIsAnOrdinaryGame) {
  // The open case, decided: 60 moves ending 60 to 4 is +56, not +64.
  EXPECT_EQ(LearningTarget(60, 60, false), 56);
  EXPECT_EQ(LearningTarget(50, 50, false), 46);
  // Black 60, white 2, two empties credited to black: b = count + 4 = 62.
  EXPECT_EQ(LearningTarget(62, 58, false), 62);
}

TEST(LearningTarget, WhiteWipedOutIs64WhateverTheMoveCount) {
  EXPECT_EQ(LearningTarget(64, 60, false), 64);
  EXPECT_EQ(LearningTarget(64, 30, false), 64);  // 34 black discs, 30 empties credited
  // The formula alone would give 2 * 34 - 34 = 34; the flag is what turns it into 64.
  EXPECT_EQ(LearningTarget(34, 30, true), 64);   // black's plain count, as Optimize writes
}

TEST(LearningTarget, OfARecordTheReplayFindsTheWipeOut) {
  // WTH_2001.wtb record 1389: nine moves, white wiped out, 13 black discs.
  Record r{};
  const std::uint8_t game[] = {56, 64, 53, 66, 75, 46, 57, 65, 35};
  // The rest of the record stays zero, and a zero byte ends the move list, so the move count is 9.
  std::copy(std::begin(game), std::end(game), r.begin() + RECORD_BEGIN);
  r[RESULT_INDEX] = 64;  // as the yearly file stores it
  EXPECT_EQ(LearningTarget(r), 64);
  r[RESULT_INDEX] = 13;  // black's plain count (b = count + 4)
  // From 13 and nine moves the formula would yield 26 - 13 = 13. The overload taking a record
  // replays the game, sees no white disc and answers 64 for either way of storing the result.
  EXPECT_EQ(LearningTarget(r), 64);
  EXPECT_EQ(ReplayCounts(r).black, 13);
  EXPECT_EQ(ReplayCounts(r).white, 0);
}

TEST(LearningTarget, StaysWithinTheRangeOfADiscDifference) {
  // The raw value is cut back to 64, because a count that disagrees with the move count can push
  // the formula out of range.
  EXPECT_EQ(LearningTarget(63, 40, false), 64);  // 2 * 63 - 44 = 82
  EXPECT_EQ(LearningTarget(1, 59, false), -61);
}

TEST(LearningTarget, OfARealRecord) {
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  ASSERT_TRUE(AppendDatabase(WthorFile(1977), "WTH_1977.wtb", book, summary, log.job));
  EXPECT_EQ(LearningTarget(book.records[0]), 4);  // 34 - 30
}

// --- damaged input -----------------------------------------------------------

TEST(DamagedInput, AMissingFileIsSkippedWithAWarningAndCounted) {
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  // A missing file returns false and counts as missing, not as read; nothing is thrown, so a
  // caller can go on to the next year.
  EXPECT_FALSE(AppendDatabase("/nonexistent/WTH_1900.wtb", "WTH_1900.wtb", book, summary, log.job));
  EXPECT_EQ(summary.filesMissing, 1);
  EXPECT_EQ(summary.filesRead, 0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("warning: WTH_1900.wtb"), std::string::npos) << log.lines[0];
  EXPECT_NE(summary.Text().find("1 missing"), std::string::npos);
}

TEST(DamagedInput, AFileWithoutAHeaderIsSkipped) {
  ScratchDir dir("short-header");
  Save(dir / "x.wtb", {20, 7, 5});
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  EXPECT_FALSE(AppendDatabase(dir / "x.wtb", "x.wtb", book, summary, log.job));
  EXPECT_TRUE(log.Has("no 16-byte header"));
  EXPECT_TRUE(book.records.empty());
}

TEST(DamagedInput, ACountTheFileCannotHoldKeepsTheRecordsThatFit) {
  ScratchDir dir("count-too-big");
  auto bytes = FileBytes(WthorFile(1977));  // 12 records
  // Bytes 4 to 7 of the header are the record count, low byte first.
  bytes[4] = 0xff;
  bytes[5] = 0xff;
  bytes[6] = 0xff;
  bytes[7] = 0xff;                             // 4294967295 records claimed
  // Cutting 30 bytes leaves eleven whole records and 38 bytes of the twelfth. The partial one must
  // not be kept, and the call still returns true because usable records remain.
  bytes.erase(bytes.end() - 30, bytes.end());  // and the last record cut short
  Save(dir / "WTH_1977.wtb", bytes);
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  EXPECT_TRUE(AppendDatabase(dir / "WTH_1977.wtb", "WTH_1977.wtb", book, summary, log.job));
  EXPECT_EQ(book.records.size(), 11u);
  EXPECT_EQ(summary.filesDamaged, 1);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("WTH_1977.wtb: the header counts 4294967295 records"),
            std::string::npos)
      << log.lines[0];
  EXPECT_NE(log.lines[0].find("records 12 to 4294967295 are missing"), std::string::npos)
      << log.lines[0];
}

TEST(DamagedInput, BytesBeyondTheCountAreIgnored) {
  ScratchDir dir("extra-bytes");
  auto bytes = FileBytes(WthorFile(1977));
  bytes[4] = 10;  // 12 records present, 10 counted
  bytes.push_back(7);
  Save(dir / "WTH_1977.wtb", bytes);
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  EXPECT_TRUE(AppendDatabase(dir / "WTH_1977.wtb", "WTH_1977.wtb", book, summary, log.job));
  EXPECT_EQ(book.records.size(), 10u);
  ASSERT_EQ(log.lines.size(), 1u);
  // Two uncounted records of 68 bytes and the added byte make 137.
  EXPECT_NE(log.lines[0].find("137 bytes after its 10 records are ignored"), std::string::npos)
      << log.lines[0];
}

Record FirstRecordOf1977() {
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  AppendDatabase(WthorFile(1977), "WTH_1977.wtb", book, summary, log.job);
  // at() throws if reading gave no record, which fails the calling test; the caller gets its own
  // copy to damage.
  return book.records.at(0);
}

TEST(DamagedInput, AMoveByteThatIsNotASquare) {
  // Both digits must lie from 1 to 8: 9 and 10 lack a row or a column, 19 and 90 have one of 9,
  // and 255 is out of range altogether.
  for (std::uint8_t bad : {9, 10, 19, 90, 99, 255}) {
    Record r = FirstRecordOf1977();
    r[RECORD_BEGIN + 5] = bad;
    const auto problem = CheckRecord(r);
    ASSERT_TRUE(problem) << int(bad);
    EXPECT_EQ(*problem, "move 6: byte " + std::to_string(bad) + " is not a square");
  }
}

TEST(DamagedInput, AMoveThatIsNotLegal) {
  Record r = FirstRecordOf1977();
  r[RECORD_BEGIN + 1] = 56;  // f5 again: occupied
  ASSERT_TRUE(CheckRecord(r));
  EXPECT_EQ(*CheckRecord(r), "move 2 (f5) is not a legal move for white");
  r = FirstRecordOf1977();
  r[RECORD_BEGIN] = 11;  // a1 at the start
  EXPECT_EQ(*CheckRecord(r), "move 1 (a1) is not a legal move for black");
  r = FirstRecordOf1977();
  r[RECORD_BEGIN] = 65;  // e6: legal, but the rest no longer fits
  EXPECT_TRUE(CheckRecord(r));
}

TEST(DamagedInput, AMoveAfterTheEnd) {
  // WTH_2001.wtb record 1389: f5 f4 c5 f6 e7 d6 g5 e6 c4 wipes white out.
  Record r{};
  // The tenth move, a1, is added after the game has ended; zeroing it below brings back a record
  // that passes.
  const std::uint8_t game[] = {56, 64, 53, 66, 75, 46, 57, 65, 35, 11};
  std::copy(std::begin(game), std::end(game), r.begin() + RECORD_BEGIN);
  r[RESULT_INDEX] = 64;
  const auto problem = CheckRecord(r);
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "move 10 (a1) comes after the end of the game");
  r[RECORD_BEGIN + 9] = 0;
  EXPECT_FALSE(CheckRecord(r));
}

TEST(DamagedInput, ABlackCountAbove64) {
  Record r = FirstRecordOf1977();
  r[RESULT_INDEX] = 65;
  EXPECT_EQ(*CheckRecord(r), "black's disc count (byte 6) is 65, more than 64");
}

TEST(DamagedInput, DamagedRecordsAreLeftOutAndTheRestIsUsed) {
  ScratchDir dir("bad-moves");
  auto bytes = FileBytes(WthorFile(1977));
  // A record starts at 16 + 68 * n with n from 0, after the header, so n = 3 is record 4 in the
  // messages, which count from 1.
  bytes[16 + 68 * 3 + RECORD_BEGIN + 7] = 99;  // record 4, move 8
  bytes[16 + 68 * 8 + RECORD_BEGIN] = 11;      // record 9, move 1
  Save(dir / "WTH_1977.wtb", bytes);
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  ASSERT_TRUE(AppendDatabase(dir / "WTH_1977.wtb", "WTH_1977.wtb", book, summary, log.job));
  // Reading does not judge the moves: all twelve records are in the book until this step filters
  // them.
  RemoveDamagedRecords(book, summary, log.job);
  EXPECT_EQ(book.records.size(), 10u);
  EXPECT_EQ(summary.recordsRejected, 2);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0],
            "warning: WTH_1977.wtb record 4: move 8: byte 99 is not a square; the record is "
            "left out");
  EXPECT_EQ(log.lines[1],
            "warning: WTH_1977.wtb record 9: move 1 (a1) is not a legal move for black; the "
            "record is left out");
  EXPECT_EQ(book.Where(3), "WTH_1977.wtb record 5") << "origins follow the records kept";
  EXPECT_EQ(summary.Text(), "1 files read, 0 missing; 12 records, 10 used, 2 left out");
}

TEST(WriteDatabase, HeaderCountAndRecordsInOrder) {
  ScratchDir dir("write-db");
  RecordingJob log;
  RecordBook book;
  ReadSummary summary;
  AppendDatabase(WthorFile(1977), "WTH_1977.wtb", book, summary, log.job);
  AppendDatabase(WthorFile(1978), "WTH_1978.wtb", book, summary, log.job);
  std::string error;
  ASSERT_TRUE(WriteDatabase(dir / "ffo.wtb", book.records, {2026, 3, 9}, error)) << error;
  const auto bytes = FileBytes(dir / "ffo.wtb");
  ASSERT_EQ(bytes.size(), 16u + 68u * 20u);
  // Century, year, month and day come first, then the count 20 in four bytes, low byte first; the
  // remaining bytes are zero.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 16),
            (std::vector<std::uint8_t>{20, 26, 3, 9, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto y1977 = FileBytes(WthorFile(1977));
  const auto y1978 = FileBytes(WthorFile(1978));
  EXPECT_TRUE(std::equal(y1977.begin() + 16, y1977.end(), bytes.begin() + 16));
  EXPECT_TRUE(std::equal(y1978.begin() + 16, y1978.end(), bytes.begin() + 16 + 68 * 12));
  // And it reads back as a database.
  const auto parsed = wthor::ReadFile(dir / "ffo.wtb");
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(parsed.value->games.size(), 20u);
}

}  // namespace
}  // namespace reversi::learning
