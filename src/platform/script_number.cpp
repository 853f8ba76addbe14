/*
 * Turns argument text into checked numbers: a strict parse comes first, then the range test, and
 * failing either writes one message with the text and its limits. Durations go through the general
 * number check, while counts must also be whole before they are cast.
 */
#include "platform/script_number.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace platform {
namespace {

std::optional<double> Parse(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "5x" is refused. from_chars itself accepts "inf" and
  // "nan", hence the finite test.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
void Refuse(const std::string& text, T low, T high, const char* kind, const std::string& what,
            std::string* error) {
  std::ostringstream m;
  m << what << ": \"" << text << "\" is not " << kind << " from " << low << " to " << high;
  *error = m.str();
}

}  // namespace

std::optional<double> ScriptNumber(const std::string& text, double low, double high,
                                   const std::string& what, std::string* error) {
  const std::optional<double> value = Parse(text);
  if (value && *value >= low && *value <= high) return value;
  Refuse(text, low, high, "a number", what, error);
  return std::nullopt;
}

std::optional<long> ScriptCount(const std::string& text, long low, long high,
                                const std::string& what, std::string* error) {
  const std::optional<double> value = Parse(text);
  // The range is compared as double before the cast, since casting a value that long cannot hold
  // is undefined. "1e3" passes as 1000, "2.5" does not.
  if (value && *value == std::floor(*value) && *value >= static_cast<double>(low) &&
      *value <= static_cast<double>(high)) {
    return static_cast<long>(*value);
  }
  Refuse(text, low, high, "a whole number", what, error);
  return std::nullopt;
}

std::optional<double> ScriptSeconds(const std::string& text, const std::string& what,
                                    std::string* error) {
  return ScriptNumber(text, 0, MAX_SCRIPT_SECONDS, what, error);
}

}  // namespace platform
