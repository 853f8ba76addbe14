#pragma once
// A small fixed pseudo-random generator (splitmix64), so that shuffles,
// held-out choices and random openings are the same on every platform.
#include <cstddef>
#include <cstdint>

namespace reversi::learning {

struct SplitMix {
  std::uint64_t state;

  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::uint64_t Next() { return Mix(state += 0x9e3779b97f4a7c15ULL); }
  // Uniform in 0 ... n - 1.
  std::size_t Below(std::size_t n) {
    return static_cast<std::size_t>((static_cast<unsigned __int128>(Next()) * n) >> 64);
  }
};

}  // namespace reversi::learning
