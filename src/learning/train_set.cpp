/*
 * Turns game records into a table of distinct positions and stores that table on disk. Records are
 * replayed in parallel into one list of occurrences, then a sort brings equal positions together
 * so that they are kept once while the games still point at them by index. Games are held out
 * whole, by a hash. The file is a raw image of the vectors behind a short header, so a change to
 * the stored structs changes the format.
 */
#include "learning/train_set.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "ai/board.h"
#include "learning/parallel.h"
#include "learning/split_mix.h"

namespace reversi::learning {
namespace {

// Every position of every record, before the duplicates are merged.
std::vector<Occurrence> Replay(const std::vector<Record>& records, const JobContext& job) {
  // Running totals of moves: records of 60 and 58 moves start at 0 and 60, with 118 in all. Each
  // record thus owns its slots, so the chunks write without locks and the order of the list does
  // not depend on the threads.
  std::vector<std::size_t> first(records.size() + 1, 0);
  for (std::size_t r = 0; r < records.size(); ++r) first[r + 1] = first[r] + MoveCount(records[r]);
  std::vector<Occurrence> all(first.back());
  constexpr int CHUNK = 512;
  const int chunks = static_cast<int>((records.size() + CHUNK - 1) / CHUNK);
  ParallelFor(chunks, job.Threads(), [&](int chunk) {
    auto board = std::make_unique<ai::Board>();
    const std::size_t end = std::min(records.size(), std::size_t(chunk + 1) * CHUNK);
    for (std::size_t r = std::size_t(chunk) * CHUNK; r < end; ++r) {
      board->InitReversi();
      const int count = MoveCount(records[r]);
      for (int j = 0; j < count; ++j) {
        // The two decimal digits are coordinates counted from 1: 34 becomes PutStone(2, 3).
        const std::uint8_t m = records[r][RECORD_BEGIN + j];
        board->PutStone(m / 10 - 1, m % 10 - 1);
        // Taken after the move, so the starting position itself is not recorded.
        all[first[r] + j] = {Canonical(DiscsOf(*board)), board->IsBlackTurn(), board->IsFinished(),
                             static_cast<std::uint32_t>(r), static_cast<std::uint8_t>(j)};
      }
    }
  });
  return all;
}

template <typename T>
void Put(std::ofstream& out, const T& value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
void Get(std::ifstream& in, T& value) {
  in.read(reinterpret_cast<char*>(&value), sizeof value);
}

constexpr std::uint64_t MAGIC = 0x3154455354525652ULL;  // "RVRTSET1"

}  // namespace

bool IsHeldOutGame(std::uint32_t game, std::uint64_t seed, int percent) {
  // Depends only on the seed and the game's number, so records added at the end leave the earlier
  // choices as they were. With percent 10 the remainders 0 to 9 are held out.
  SplitMix hash{seed * 0x100000001b3ULL ^ game};
  return static_cast<int>(hash.Next() % 100) < percent;
}

int FinalDifference(const DiscBoards& d) {
  const int b = std::popcount(d.black);
  const int w = std::popcount(d.white);
  // A wipe-out counts the empty squares for the winner; otherwise they count for neither side, so
  // 40 against 20 is 20.
  if (b == 0) return -64;
  if (w == 0) return 64;
  return b - w;
}

std::array<Stone, 64> SquaresOf(const DiscBoards& d) {
  std::array<Stone, 64> squares{};
  for (int sq = 0; sq < 64; ++sq) {
    // Bit sq stands for square (sq / 8, sq % 8), the same numbering as in DiscsOf, so each
    // function undoes the other.
    const std::uint64_t bit = std::uint64_t{1} << sq;
    squares[sq] = (d.black & bit) ? Stone::BLACK : (d.white & bit) ? Stone::WHITE : Stone::NONE;
  }
  return squares;
}

DiscBoards DiscsOf(const ai::Board& board) {
  DiscBoards d;
  for (int sq = 0; sq < 64; ++sq) {
    const Stone s = board.GetStone(sq / 8, sq % 8);
    if (s == Stone::BLACK) d.black |= std::uint64_t{1} << sq;
    if (s == Stone::WHITE) d.white |= std::uint64_t{1} << sq;
  }
  return d;
}

TrainSet KeepOnce(std::vector<Occurrence> all, std::vector<bool> gameHeldOut) {
  TrainSet set;
  set.gameHeldOut = std::move(gameHeldOut);
  // Game and ply come last in the sort key: equal positions end up side by side, and the result
  // does not depend on the order of the input.
  std::sort(all.begin(), all.end(), [](const Occurrence& a, const Occurrence& b) {
    return std::tie(a.discs.black, a.discs.white, a.blackToMove, a.game, a.ply) <
           std::tie(b.discs.black, b.discs.white, b.blackToMove, b.game, b.ply);
  });
  GamePositions none;
  none.fill(NO_POSITION);
  set.games.assign(set.gameHeldOut.size(), none);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Occurrence& o = all[i];
    if (i == 0 || o.Key() != all[i - 1].Key()) {
      TrainPosition p;
      p.discs = o.discs;
      p.game = o.game;  // the least, as the occurrences are sorted by game
      p.blackToMove = o.blackToMove;
      p.finished = o.finished;
      // Starts true and is combined with every occurrence below, so a single game that is not held
      // out makes it false.
      p.heldOut = true;
      p.empties = static_cast<std::uint8_t>(64 - std::popcount(o.discs.black | o.discs.white));
      set.positions.push_back(p);
    }
    TrainPosition& p = set.positions.back();
    p.heldOut = p.heldOut && set.gameHeldOut[o.game];
    set.games[o.game][o.ply] = static_cast<std::uint32_t>(set.positions.size() - 1);
  }
  return set;
}

TrainSet CollectPositions(const std::vector<Record>& records, std::uint64_t seed,
                          int heldOutPercent, const JobContext& job) {
  std::vector<bool> heldOut(records.size());
  for (std::size_t g = 0; g < records.size(); ++g) {
    heldOut[g] = IsHeldOutGame(static_cast<std::uint32_t>(g), seed, heldOutPercent);
  }
  std::vector<Occurrence> all = Replay(records, job);
  job.Log("positions played: " + std::to_string(all.size()));
  TrainSet set = KeepOnce(std::move(all), std::move(heldOut));
  job.Log("distinct positions: " + std::to_string(set.positions.size()));
  return set;
}

void WriteTrainSet(const TrainSet& set, const std::string& path) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    Put(out, MAGIC);
    Put(out, static_cast<std::uint64_t>(set.positions.size()));
    Put(out, static_cast<std::uint64_t>(set.games.size()));
    out.write(reinterpret_cast<const char*>(set.positions.data()),
              static_cast<std::streamsize>(set.positions.size() * sizeof(TrainPosition)));
    out.write(reinterpret_cast<const char*>(set.games.data()),
              static_cast<std::streamsize>(set.games.size() * sizeof(GamePositions)));
    // A vector of bool has no plain array to write from, so each flag goes out as one byte.
    for (bool h : set.gameHeldOut) Put(out, static_cast<std::uint8_t>(h));
    // Errors in buffered output show up here, before the rename can replace a good file with a
    // short one.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
  }
  std::filesystem::rename(temp, path);
}

TrainSet ReadTrainSet(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::uint64_t magic = 0, positions = 0, games = 0;
  Get(in, magic);
  Get(in, positions);
  Get(in, games);
  if (!in || magic != MAGIC) throw std::runtime_error(path + " is not a training set");
  // The header is three 64-bit fields, 24 bytes, and a position takes 40. Comparing sizes before
  // the resize refuses a truncated file before memory is taken for its contents.
  const auto size = std::filesystem::file_size(path);
  if (size != 24 + positions * sizeof(TrainPosition) + games * (sizeof(GamePositions) + 1)) {
    throw std::runtime_error(path + " is damaged: its size does not match its counts");
  }
  TrainSet set;
  set.positions.resize(positions);
  set.games.resize(games);
  in.read(reinterpret_cast<char*>(set.positions.data()),
          static_cast<std::streamsize>(positions * sizeof(TrainPosition)));
  in.read(reinterpret_cast<char*>(set.games.data()),
          static_cast<std::streamsize>(games * sizeof(GamePositions)));
  set.gameHeldOut.resize(games);
  for (std::size_t g = 0; g < games; ++g) {
    std::uint8_t h = 0;
    Get(in, h);
    set.gameHeldOut[g] = h != 0;
  }
  // A failed read leaves the stream in its failed state, so one test covers all the reads above.
  if (!in) throw std::runtime_error("cannot read " + path);
  return set;
}

}  // namespace reversi::learning
