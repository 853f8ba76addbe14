/*
 * Settles a job's thread count, where zero or less means all cores and an unknown core count means
 * one, and formats floats.
 */
#include "learning/learn_log.h"

#include <charconv>
#include <thread>

namespace reversi::learning {

int JobContext::Threads() const {
  if (threads > 0) return threads;
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars adds no terminating zero, so result.ptr marks the end.
  return std::string(buffer, result.ptr);
}

}  // namespace reversi::learning
