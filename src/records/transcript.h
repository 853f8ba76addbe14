#pragma once
// Move lists as people paste them: "f5d6c3", "f5 d6, c3", "1. F5 f4 2. E3 f6",
// with passes written "PA" or "pass" or left out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/notation.h"

namespace reversi::records {

// One move of a record: a square, or a pass when `square` is empty.
struct RecordMove {
  std::optional<Position> square;

  bool IsPass() const { return !square.has_value(); }
  friend bool operator==(const RecordMove&, const RecordMove&) = default;
};

// The moves in order; the error names the first bad token and the character
// (from 1) where it starts.
Parsed<std::vector<RecordMove>> ParseTranscript(std::string_view text);

// The moves written together in lower case ("f5d6c3"), passes left out: every
// reader replays them with passes implied.
std::string TranscriptText(const std::vector<RecordMove>& moves);

// "f5", or "PA" for a pass.
std::string MoveName(const RecordMove& move);
// A square in either case or "PA"/"pass" in any case.
std::optional<RecordMove> ParseMoveName(std::string_view text);

}  // namespace reversi::records
