// Numeric arguments of script lines: finite, within a range, and for counts
// whole, so that "nan", "inf" or "3e9" never reach a wait or a conversion.
// The error names the argument and the range; the driver adds the line.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The longest wait a script may ask for, in seconds (a day).
constexpr double MAX_SCRIPT_SECONDS = 86400;
// The most frames one line may run.
constexpr long MAX_SCRIPT_FRAMES = 10'000'000;
// Points of the reference canvas, with room to spare outside it.
constexpr double MAX_SCRIPT_COORDINATE = 100'000;

// `text` as a number in [low, high]; else none, and *error says
// `what`: "TEXT" is not a number from LOW to HIGH.
std::optional<double> ScriptNumber(const std::string& text, double low, double high,
                                   const std::string& what, std::string* error);
// The same for a whole number.
std::optional<long> ScriptCount(const std::string& text, long low, long high,
                                const std::string& what, std::string* error);
// Seconds in [0, MAX_SCRIPT_SECONDS].
std::optional<double> ScriptSeconds(const std::string& text, const std::string& what,
                                    std::string* error);

}  // namespace platform
