// libFuzzer target of the weight-file checks. The input patches a valid
// weight image (the first four bytes pick where, the rest are the new bytes,
// its length also trims or pads the image): the checks must accept exactly
// the images of the right size whose every float is finite and within the
// bound, and with an accepted image the computer player must choose a legal
// move without a crash or a sanitizer report.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/computer_player.h"
#include "ai/weights.h"
#include "rules/replay.h"

using namespace reversi;
using ai::WeightLayout;

namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// One valid image, patched in place by each run and restored after it: a
// copy of 12 MB per run would cost most of the time.
ai::WeightSource& Image() {
  static ai::WeightSource source = [] {
    ai::WeightSource s{"fuzz", ai::SyntheticWeightBytes()};
    s.bytes.reserve(s.bytes.size() + 65536);
    return s;
  }();
  return source;
}

bool UsableFloat(const std::uint8_t* bytes) {
  float value;
  std::memcpy(&value, bytes, 4);  // little-endian host
  return std::isfinite(value) && std::fabs(value) <= WeightLayout::MAX_MAGNITUDE;
}

// A position of some depth after f5 d6 c3 d3 c4.
const Match& SamplePosition() {
  static const Match match = [] {
    GameReplay replay;
    for (const char* square : {"f5", "d6", "c3", "d3", "c4"}) replay.Play(*ParseSquare(square));
    return replay.State();
  }();
  return match;
}

void CheckThePlayer(const ai::WeightSource& source) {
  ai::ComputerPlayer player(source, 4, 1);
  const Match& m = SamplePosition();
  const reversi::Position move = player.ChooseMove(m.reversi, m.isBlackTurn);
  const auto moves = m.reversi.GetMobilityPositions(m.isBlackTurn);
  bool legal = false;
  for (const reversi::Position& p : *moves) legal = legal || p == move;
  if (!legal) Fault("an illegal move");
}

}  // namespace

// Bits of the first four bytes: 1 changes the size (2: longer, else
// shorter, by the input's length), 4 also runs the computer player, the rest
// pick the byte offset of the patch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t bits;
  std::memcpy(&bits, data, 4);
  ai::WeightSource& source = Image();
  const std::size_t full = WeightLayout::FILE_BYTES;
  const std::size_t at = (bits >> 3) % full;
  const std::size_t patch = std::min(size - 4, full - at);
  std::vector<std::uint8_t> saved(source.bytes.begin() + at, source.bytes.begin() + at + patch);
  std::copy(data + 4, data + 4 + patch, source.bytes.begin() + static_cast<std::ptrdiff_t>(at));
  const bool shorter = (bits & 1) && !(bits & 2);
  const std::vector<std::uint8_t> tail(source.bytes.end() - (shorter ? size : 0),
                                       source.bytes.end());
  if (bits & 1) source.bytes.resize(shorter ? full - size : full + size);

  bool usable = source.bytes.size() == full;
  for (std::size_t f = at / 4 * 4; usable && f < at + patch; f += 4) {
    usable = UsableFloat(source.bytes.data() + f);
  }
  bool accepted = true;
  try {
    ai::CheckWeightSize(source);
    ai::CheckWeightValues(source);
  } catch (const ai::WeightFileError& e) {
    if (std::strlen(e.what()) == 0) Fault("refused without a message");
    accepted = false;
  }
  if (accepted != usable) Fault(accepted ? "accepted unusable weights" : "refused usable weights");
  if (accepted && (bits & 4)) CheckThePlayer(source);

  source.bytes.resize(full);
  std::copy(tail.begin(), tail.end(),
            source.bytes.end() - static_cast<std::ptrdiff_t>(tail.size()));
  std::copy(saved.begin(), saved.end(), source.bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return 0;
}
