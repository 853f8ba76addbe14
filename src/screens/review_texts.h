#pragma once
// The move classes' names of the review screen, from the text table, and
// the printf-style patterns of its "review.*" and "games.*" texts.
#include <cstdio>
#include <string>
#include <string_view>

#include "review/move_class.h"
#include "services/texts.h"

namespace reversi::screens {

// "Best", "Blunder", ... and their Japanese names.
const services::Wording& ClassText(review::MoveClass moveClass);

// A pattern of the table with its "%d" and "%s" filled in, as printf does.
template <class... Args>
std::string Format(const std::string& pattern, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, pattern.c_str(), args...);
  return text;
}

}  // namespace reversi::screens
