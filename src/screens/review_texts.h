#pragma once
// The texts of the review screen and the games list, from the text table
// ("review.*", "games.*"), and their printf-style patterns.
#include <cstdio>
#include <string>
#include <string_view>

#include "review/move_class.h"
#include "services/texts.h"

namespace reversi::screens {

// The text of `key` ("review.title", ...); an unknown key reads as itself.
const services::Wording& ReviewText(std::string_view key);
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
