#pragma once
// The transposition table shared by the search threads: a fixed number of
// buckets of four entries, each entry three words written without locks
// (the position's two words are stored mixed with the data word, so a torn
// entry fails the check instead of giving a wrong answer).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "rules/bitboard.h"

namespace reversi::solver {

struct TableEntry {
  int lower = -64;
  int upper = 64;
  int best = -1;  // a square, or -1
  int empties = 0;
};

class Table {
 public:
  explicit Table(std::size_t megabytes);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // The entry of the position, when the table holds it.
  bool Probe(bitboard::Bits own, bitboard::Bits opp, TableEntry& entry) const;
  // Stores the bounds found for the position. Replaces the same position, else
  // the bucket's entry of an older solve, else the one of fewest empties.
  void Store(bitboard::Bits own, bitboard::Bits opp, const TableEntry& entry);
  // A new solve of a position with `empties` empty squares: entries of
  // earlier ones stay valid but are replaced first. The solve uses only as
  // much of the table as its size needs (see table.cpp).
  void NewSolve(int empties);
  void Clear();
  std::size_t Bytes() const { return Words() * sizeof(std::uint64_t); }

 private:
  static constexpr int BUCKET_ENTRIES = 4;
  static constexpr int SLOT_WORDS = 3;  // own ^ data, opp ^ data, data
  struct Free {
    void operator()(std::uint64_t* p) const;
  };
  std::size_t BucketOf(bitboard::Bits own, bitboard::Bits opp) const;
  std::size_t Words() const { return buckets_ * BUCKET_ENTRIES * SLOT_WORDS; }
  void Allocate();
  std::uint64_t Load(std::size_t word) const;
  void Put(std::size_t word, std::uint64_t value);

  std::size_t buckets_;
  std::size_t reach_;  // buckets the current solve uses: a power of two, at most buckets_
  // Zeroed pages from the system: untouched parts of a large table cost no memory.
  std::unique_ptr<std::uint64_t[], Free> words_;
  std::uint32_t date_ = 1;
};

}  // namespace reversi::solver
