/*
 * Loads game databases into a RecordBook, filters the records, derives their learning targets and
 * writes databases back. AppendDatabase compares sizes and counts but does not look at the games;
 * RemoveDamagedRecords does that through CheckRecord, and has to run before LearningTarget or
 * ReplayCounts is used on a record. The check and the disc counts share one bitboard replay, which
 * infers passes from the position because a record holds only moves.
 */
#include "learning/game_records.h"

#include <algorithm>
#include <ctime>

#include "learning/binary_editor.h"
#include "rules/bitboard.h"
#include "rules/notation.h"
#include "rules/wthor.h"

namespace reversi::learning {

std::string RecordBook::Where(std::size_t record) const {
  const RecordOrigin& o = origins[record];
  return files[o.file] + " record " + std::to_string(o.index + 1);
}

void RecordBook::Append(const RecordBook& other) {
  // Taken before files grows: the other book's file 0 becomes file number base here, and its
  // origins are shifted by the same amount.
  const auto base = static_cast<std::uint32_t>(files.size());
  files.insert(files.end(), other.files.begin(), other.files.end());
  records.insert(records.end(), other.records.begin(), other.records.end());
  for (RecordOrigin o : other.origins) origins.push_back({o.file + base, o.index});
}

std::string ReadSummary::Text() const {
  std::string text = std::to_string(filesRead) + " files read";
  text += ", " + std::to_string(filesMissing) + " missing";
  if (filesDamaged > 0) text += ", " + std::to_string(filesDamaged) + " damaged";
  text += "; " + std::to_string(recordsRead) + " records";
  text += ", " + std::to_string(recordsRead - recordsRejected) + " used";
  text += ", " + std::to_string(recordsRejected) + " left out";
  return text;
}

bool AppendDatabase(const std::string& path, const std::string& name, RecordBook& book,
                    ReadSummary& summary, const JobContext& job) {
  BinaryEditor editor;
  if (!editor.ReadBinary(path)) {
    job.Warn(name + ": missing or unreadable (" + editor.Error() + "), skipped");
    ++summary.filesMissing;
    return false;
  }
  const std::size_t size = editor.Size();
  std::array<std::uint8_t, HEADER_SIZE> header{};
  for (auto& b : header) {
    const auto byte = editor.ReadByte();
    if (!byte) {
      job.Warn(name + ": " + std::to_string(size) + " bytes, no 16-byte header; skipped");
      // A file too short for its header counts as missing, not damaged, since nothing of it is
      // used.
      ++summary.filesMissing;
      return false;
    }
    b = *byte;
  }
  // N, bytes 4-7 with byte 4 the least significant (BYTE_TO_BIT = 256 per byte).
  std::uint64_t n = 0;
  // Goes from the most significant byte down: bytes 4-7 of 44, 1, 0, 0 give 1 * 256 + 44 = 300.
  for (int i = 7; i >= 4; --i) n = n * 256 + header[i];
  // The subtraction cannot wrap, because 16 header bytes have been read by now. A file of 701
  // bytes has 685 after the header: fit = 10 and extra = 5.
  const std::uint64_t fit = (size - HEADER_SIZE) / RECORD_SIZE;
  const std::uint64_t extra = (size - HEADER_SIZE) % RECORD_SIZE;
  if (n > fit) {
    job.Warn(name + ": the header counts " + std::to_string(n) + " records but the file (" +
             std::to_string(size) + " bytes) holds only " + std::to_string(fit) + "; records " +
             std::to_string(fit + 1) + " to " + std::to_string(n) + " are missing");
    ++summary.filesDamaged;
  } else if (n < fit || extra != 0) {
    // With 701 bytes and a count of 8, 701 - 16 - 544 = 141 bytes are ignored: two whole records
    // and the 5 extra bytes.
    job.Warn(name + ": " + std::to_string(size - HEADER_SIZE - n * RECORD_SIZE) +
             " bytes after its " + std::to_string(n) + " records are ignored (the size " +
             std::to_string(size) + " does not match the record count)");
    ++summary.filesDamaged;
  }
  const std::uint64_t use = std::min(n, fit);
  const auto fileIndex = static_cast<std::uint32_t>(book.files.size());
  // Added only once the header is read, so a skipped file takes no file number.
  book.files.push_back(name);
  book.records.reserve(book.records.size() + use);
  book.origins.reserve(book.origins.size() + use);
  for (std::uint64_t r = 0; r < use; ++r) {
    Record record;
    for (auto& b : record) b = *editor.ReadByte();  // present: r < fit
    book.records.push_back(record);
    book.origins.push_back({fileIndex, static_cast<std::uint32_t>(r)});
  }
  editor.CloseReader();
  ++summary.filesRead;
  summary.recordsRead += static_cast<long long>(use);
  return true;
}

std::string YearFileName(int year) { return "WTH_" + std::to_string(year) + ".wtb"; }

int MoveCount(const Record& record) {
  int count = 0;
  while (count < MOVES_PER_RECORD && record[RECORD_BEGIN + count] != 0) ++count;
  return count;
}

namespace {

// Plays the record on bitboards under the full rules; the first problem, or
// none with the final counts in `end`.
std::optional<std::string> Replay(const Record& record, FinalDiscs* end) {
  namespace bb = bitboard;
  // own is always the side to move and opp the other; the pair is swapped after each move and
  // blackToMove records which colour own stands for.
  bb::Bits own = bb::Bit(3 * 8 + 4) | bb::Bit(4 * 8 + 3);  // black to move
  bb::Bits opp = bb::Bit(3 * 8 + 3) | bb::Bit(4 * 8 + 4);
  bool blackToMove = true;
  const int count = MoveCount(record);
  for (int j = 0; j < count; ++j) {
    const std::uint8_t m = record[RECORD_BEGIN + j];
    const std::string move = "move " + std::to_string(j + 1);
    const auto square = wthor::SquareOfMoveByte(m);
    if (!square) return move + ": byte " + std::to_string(m) + " is not a square";
    bb::Bits moves = bb::Mobility(own, opp);
    if (moves == 0) {  // a pass: the other side moves, if it can
      // Only one pass in a row is possible: if the other side has no move either, the game is over
      // and this move byte is one too many.
      std::swap(own, opp);
      blackToMove = !blackToMove;
      moves = bb::Mobility(own, opp);
      if (moves == 0)
        return move + " (" + SquareName(*square) + ") comes after the end of the game";
    }
    const int sq = square->Square();
    if ((moves & bb::Bit(sq)) == 0) {
      return move + " (" + SquareName(*square) + ") is not a legal move for " +
             (blackToMove ? "black" : "white");
    }
    // The flips have to be worked out before own and opp change, as they depend on the position
    // before the move.
    const bb::Bits flips = bb::Flips(own, opp, sq);
    own |= flips | bb::Bit(sq);
    opp &= ~flips;
    std::swap(own, opp);
    blackToMove = !blackToMove;
  }
  // The last swap has already happened. After a single opening move white is to move, so black's 4
  // discs are in opp and white's 1 is in own.
  if (end) {
    end->black = bb::Count(blackToMove ? own : opp);
    end->white = bb::Count(blackToMove ? opp : own);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckRecord(const Record& record) {
  // Only the range of byte 6 is tested; it is not compared with the disc count that the replay
  // reaches.
  if (record[RESULT_INDEX] > 64) {
    return "black's disc count (byte 6) is " + std::to_string(record[RESULT_INDEX]) +
           ", more than 64";
  }
  return Replay(record, nullptr);
}

FinalDiscs ReplayCounts(const Record& record) {
  FinalDiscs end;
  // The result is dropped: after an illegal move end is not written, and the starting 2 and 2
  // would be returned.
  Replay(record, &end);
  return end;
}

void RemoveDamagedRecords(RecordBook& book, ReadSummary& summary, const JobContext& job) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < book.records.size(); ++i) {
    if (const auto problem = CheckRecord(book.records[i])) {
      job.Warn(book.Where(i) + ": " + *problem + "; the record is left out");
      ++summary.recordsRejected;
      continue;
    }
    // Compacts in place. kept never passes i, so Where(i) above still reads the original origin.
    // With record 1 of 0, 1, 2 rejected, record 2 moves to place 1 and kept ends at 2.
    book.records[kept] = book.records[i];
    book.origins[kept] = book.origins[i];
    ++kept;
  }
  book.records.resize(kept);
  book.origins.resize(kept);
}

int LearningTarget(int b, int count, bool whiteWipedOut) {
  // Tested first, so it wins over the other cases. The general formula would give only -24 for a
  // loss after 20 moves.
  if (b == 0) return -64;
  if (b == 64 || whiteWipedOut) return 64;
  // count + 4 is the number of discs on the board, so this is black minus white: 60 moves with b =
  // 40 give 80 - 64 = 16. After 50 moves b = 60 gives 66, clamped to 64.
  return std::clamp(2 * b - (count + 4), -64, 64);
}

int LearningTarget(const Record& record) {
  // Replays the whole game, so callers compute it once per record and not once per position.
  return LearningTarget(record[RESULT_INDEX], MoveCount(record), ReplayCounts(record).white == 0);
}

Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool WriteDatabase(const std::string& path, std::span<const Record> records, Date date,
                   std::string& error) {
  // The header has four bytes for the count. This is tested before the file is opened, so a
  // refusal touches nothing on disk.
  if (records.size() > 0xffffffffULL) {
    error = "too many records for a database: " + std::to_string(records.size());
    return false;
  }
  BinaryEditor editor;
  if (!editor.WriteBinary(path)) {
    error = editor.Error();
    return false;
  }
  // 2025 is stored as 20 and 25. The casts make each field a single byte.
  editor.Write(static_cast<std::uint8_t>(date.year / 100));
  editor.Write(static_cast<std::uint8_t>(date.year % 100));
  editor.Write(static_cast<std::uint8_t>(date.month));
  editor.Write(static_cast<std::uint8_t>(date.day));
  const auto n = static_cast<std::uint32_t>(records.size());
  // Lowest byte first, the order AppendDatabase expects: 300 is written as 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) editor.Write(static_cast<std::uint8_t>(n >> (8 * i)));
  for (int i = 8; i < 16; ++i) editor.Write(std::uint8_t{0});
  for (const Record& record : records) {
    for (std::uint8_t b : record) editor.Write(b);
  }
  if (!editor.closeWriter()) {
    error = editor.Error();
    return false;
  }
  return true;
}

}  // namespace reversi::learning
