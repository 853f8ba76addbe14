#include "solver/table.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <new>

namespace reversi::solver {
namespace {

using bitboard::Bits;

// Data word: lower + 64 (8 bits), upper + 64 (8), best + 1 (8), empties (8),
// date (8); never 0, so an empty slot (all zero) matches no position.
std::uint64_t Pack(const TableEntry& e, std::uint32_t date) {
  return static_cast<std::uint64_t>(e.lower + 64) | static_cast<std::uint64_t>(e.upper + 64) << 8 |
         static_cast<std::uint64_t>(e.best + 1) << 16 |
         static_cast<std::uint64_t>(e.empties) << 24 | static_cast<std::uint64_t>(date) << 32 |
         std::uint64_t{1} << 40;
}

TableEntry Unpack(std::uint64_t d) {
  return {static_cast<int>(d & 0xff) - 64, static_cast<int>((d >> 8) & 0xff) - 64,
          static_cast<int>((d >> 16) & 0xff) - 1, static_cast<int>((d >> 24) & 0xff)};
}

std::uint32_t DateOf(std::uint64_t d) { return (d >> 32) & 0xff; }

}  // namespace

void Table::Free::operator()(std::uint64_t* p) const { std::free(p); }

Table::Table(std::size_t megabytes) {
  const std::size_t bytes = std::max<std::size_t>(megabytes, 1) << 20;
  buckets_ = std::bit_floor(bytes / (BUCKET_ENTRIES * SLOT_WORDS * sizeof(std::uint64_t)));
  reach_ = buckets_;
  Allocate();
}

// A solve stores a few positions per thousand nodes; spread over the whole
// table they would touch every page of it, and the page faults of a 256 MB
// table cost a small solve more than its search gains from the room. So a
// solve uses a part of the table that doubles per empty square, 64 K
// buckets (6 MB) at 18 empties.
void Table::NewSolve(int empties) {
  date_ = (date_ + 1) & 0xff;
  reach_ = std::min(buckets_, std::size_t{1} << std::clamp(empties - 4, 10, 40));
}

void Table::Allocate() {
  words_.reset(static_cast<std::uint64_t*>(std::calloc(Words(), sizeof(std::uint64_t))));
  if (!words_) throw std::bad_alloc();
}

std::uint64_t Table::Load(std::size_t word) const {
  return std::atomic_ref<std::uint64_t>(words_[word]).load(std::memory_order_relaxed);
}

void Table::Put(std::size_t word, std::uint64_t value) {
  std::atomic_ref<std::uint64_t>(words_[word]).store(value, std::memory_order_relaxed);
}

std::size_t Table::BucketOf(Bits own, Bits opp) const {
  Bits h = own * 0x9E3779B97F4A7C15ULL ^ std::rotl(opp * 0xC2B2AE3D27D4EB4FULL, 31);
  h ^= h >> 29;
  return static_cast<std::size_t>(h & (reach_ - 1)) * BUCKET_ENTRIES * SLOT_WORDS;
}

bool Table::Probe(Bits own, Bits opp, TableEntry& entry) const {
  const std::size_t bucket = BucketOf(own, opp);
  for (int i = 0; i < BUCKET_ENTRIES; ++i) {
    const std::size_t w = bucket + i * SLOT_WORDS;
    const std::uint64_t d = Load(w + 2);
    if (d != 0 && (Load(w) ^ d) == own && (Load(w + 1) ^ d) == opp) {
      entry = Unpack(d);
      return true;
    }
  }
  return false;
}

void Table::Store(Bits own, Bits opp, const TableEntry& entry) {
  const std::size_t bucket = BucketOf(own, opp);
  std::size_t victim = bucket;
  int victimRank = 1 << 30;
  for (int i = 0; i < BUCKET_ENTRIES; ++i) {
    const std::size_t w = bucket + i * SLOT_WORDS;
    const std::uint64_t d = Load(w + 2);
    if ((Load(w) ^ d) == own && (Load(w + 1) ^ d) == opp) {
      victim = w;
      break;
    }
    // Older solves go first, then the shallowest entries.
    const int rank = (DateOf(d) == date_ ? 256 : 0) + static_cast<int>((d >> 24) & 0xff);
    if (rank < victimRank) {
      victimRank = rank;
      victim = w;
    }
  }
  const std::uint64_t d = Pack(entry, date_);
  Put(victim + 2, d);
  Put(victim, own ^ d);
  Put(victim + 1, opp ^ d);
}

// Only between solves, with every helper waiting.
void Table::Clear() { Allocate(); }

}  // namespace reversi::solver
