/*
 * Turns pasted move text into RecordMove values and writes such values back as text.
 * ParseTranscript walks the text with one index, and each branch either moves past what it
 * recognised or returns an error. ParseMoveName instead needs the whole text to be one move.
 * Neither checks legality, which is left to a replay.
 */
#include "records/transcript.h"

#include <cctype>

namespace reversi::records {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsSeparator(char c) {
  return std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == ';';
}

// Only the text is lowered, so `word` must be given in lower case. `at` must not exceed the text's
// size, because the subtraction is unsigned.
bool StartsWithWord(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

// Quotes from the failing character to the next separator: "f5x9 d6" reports "x9" at character 3.
std::string BadToken(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && !IsSeparator(text[end])) ++end;
  return "bad token \"" + std::string(text.substr(at, end - at)) + "\" at character " +
         std::to_string(at + 1) + " (squares a1-h8, PA or pass, move numbers like \"12.\")";
}

}  // namespace

std::string MoveName(const RecordMove& move) {
  return move.square ? SquareName(*move.square) : "PA";
}

std::optional<RecordMove> ParseMoveName(std::string_view text) {
  if (text.size() == 2 && StartsWithWord(text, 0, "pa")) return RecordMove{};
  if (text.size() == 4 && StartsWithWord(text, 0, "pass")) return RecordMove{};
  const auto square = ParseSquare(text);
  if (!square) return std::nullopt;
  return RecordMove{*square};
}

Parsed<std::vector<RecordMove>> ParseTranscript(std::string_view text) {
  std::vector<RecordMove> moves;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsSeparator(c)) {
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // A move number: digits then dots ("12." or "12..." before a white move).
      std::size_t end = i;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      // Digits must be followed by a dot, a separator or the end, so "12f5" is refused but "12.f5"
      // is read.
      if (end < text.size() && text[end] != '.' && !IsSeparator(text[end])) {
        return {std::nullopt, BadToken(text, i)};
      }
      while (end < text.size() && text[end] == '.') ++end;
      i = end;
    } else if (StartsWithWord(text, i, "pass")) {
      // Tested before "pa", which would otherwise match first and leave "ss" as a bad token.
      moves.push_back({});
      i += 4;
    } else if (StartsWithWord(text, i, "pa")) {
      moves.push_back({});
      i += 2;
    } else if (const auto square = ParseSquare(text.substr(i, 2))) {
      moves.push_back({*square});
      i += 2;
    } else {
      return {std::nullopt, BadToken(text, i)};
    }
  }
  return {moves, ""};
}

std::string TranscriptText(const std::vector<RecordMove>& moves) {
  std::string text;
  for (const RecordMove& m : moves) {
    if (m.square) text += SquareName(*m.square);
  }
  return text;
}

}  // namespace reversi::records
