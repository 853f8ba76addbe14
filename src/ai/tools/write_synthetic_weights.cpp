// Writes the deterministic synthetic weight file (ai::SyntheticWeightBytes)
// to the path given: the fixed weights of the tests and of the benchmarks.
#include <cstdio>
#include <fstream>

#include "ai/weights.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const auto bytes = reversi::ai::SyntheticWeightBytes();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
