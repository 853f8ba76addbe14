#pragma once
// Game records as the learning tool handles them: raw 68-byte WTHOR records
// read from yearly or merged databases, each remembering the file and the
// record number it came from, so that every warning can name both.
//
// Database header (16 bytes): date (century, year, month, day), the record
// count N in bytes 4-7 (little-endian), 8 more bytes. Record (68 bytes):
// bytes 0-5 tournament and players, 6 black's final discs, 7 theoretical
// score, 8-67 the moves, 10 * (row + 1) + (col + 1) each, 0 ending the list.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "learning/learn_log.h"

namespace reversi::learning {

constexpr std::size_t HEADER_SIZE = 16;
constexpr std::size_t RECORD_SIZE = 68;
constexpr std::size_t RESULT_INDEX = 6;
constexpr std::size_t RECORD_BEGIN = 8;
constexpr int MOVES_PER_RECORD = 60;

using Record = std::array<std::uint8_t, RECORD_SIZE>;

// Record number `index` (from 0) of file `file` of a RecordBook.
struct RecordOrigin {
  std::uint32_t file = 0;
  std::uint32_t index = 0;
};

// Records gathered from one or more databases, in the order read.
struct RecordBook {
  std::vector<std::string> files;  // as named in warnings ("WTH_1990.wtb")
  std::vector<Record> records;
  std::vector<RecordOrigin> origins;  // one per record

  // "WTH_1990.wtb record 17" (records counted from 1, as people count).
  std::string Where(std::size_t record) const;
  void Append(const RecordBook& other);
};

// How the reading of a set of databases went; printed as the summary.
struct ReadSummary {
  int filesRead = 0;
  int filesMissing = 0;           // skipped with a warning
  int filesDamaged = 0;           // size and record count disagree (the records that fit are used)
  long long recordsRead = 0;      // records that fit in their files
  long long recordsRejected = 0;  // left out by CheckRecord
  std::string Text() const;
};

// Reads one database through BinaryEditor and appends its records to
// `book` under the name `name`. A missing or unreadable file is skipped with
// a warning (false). A header count that the file cannot hold, or bytes
// beyond the counted records, give a warning naming the file: the records
// that fit are kept, a trailing partial record and extra bytes are not.
bool AppendDatabase(const std::string& path, const std::string& name, RecordBook& book,
                    ReadSummary& summary, const JobContext& job);

// "WTH_1977.wtb".
std::string YearFileName(int year);

// Number of move bytes before the first 0 among bytes 8-67 (60 if none).
int MoveCount(const Record& record);

// Replays the record under the full rules (a side without a move passes,
// as the records imply). None when every move is legal, else what is wrong:
// a byte that is not a square, a move that is not legal for the side to
// move, a move after the end, or a black disc count (byte 6) above 64.
std::optional<std::string> CheckRecord(const Record& record);

// Leaves out of `book` every record that CheckRecord rejects, with a warning
// naming file and record; counted in `summary`.
void RemoveDamagedRecords(RecordBook& book, ReadSummary& summary, const JobContext& job);

// The learning target of a record: black's final disc difference.
//   b = 0                          -> -64 (black wiped out)
//   b = 64, or white has no disc   -> +64 (white wiped out)
//     after the record's last move
//   otherwise                      -> 2b - (count + 4), clamped to -64 ... 64
// with b = byte 6 and count = MoveCount.
//
// Which record deserves the +64 that mirrors black's wipe-out is our
// choice. A literal reading would give it to b = count, but that is an ordinary
// game (346 records of 1977-2025 have it, none a wipe-out; 60 moves ending
// 60 to 4 has target 56), so b = count takes the general formula. The
// yearly files credit the empty squares to the winner, so there a white
// wipe-out shows as b = 64 whatever the number of moves (609 records end so
// before move 60, where 2b - (count + 4) would exceed 64); Optimize writes
// black's plain count, so there it shows as b = count + 4. Neither byte test
// serves both (103 yearly records have b = count + 4 below 60 moves and none
// is a wipe-out: black 60, white 2, two empties credited to black), so the
// replay decides: no white disc at the end. The clamp keeps the other early
// endings credited to black (92 records) within the range of a difference.
int LearningTarget(int b, int count, bool whiteWipedOut);
// The same for a record that passed CheckRecord (replayed for the wipe-out).
int LearningTarget(const Record& record);

// Replays a record that passed CheckRecord; the final disc counts.
struct FinalDiscs {
  int black = 2;
  int white = 2;
};
FinalDiscs ReplayCounts(const Record& record);

struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;
};
Date Today();  // the local date

// Writes a database through BinaryEditor (temporary file, then rename): a
// header with `date` (century, year mod 100, month, day), the record count
// in bytes 4-7 and 0 in bytes 8-15, then the records. False with `error`
// set when the file cannot be written; an existing file is then unchanged.
bool WriteDatabase(const std::string& path, std::span<const Record> records, Date date,
                   std::string& error);

}  // namespace reversi::learning
