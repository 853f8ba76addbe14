#pragma once
// The texts of the review screen and the games list, in Japanese and
// English: one table, kept apart so that it can join the screens' text table.
#include <cstdio>
#include <string>
#include <string_view>

#include "review/move_class.h"
#include "screens/screen_texts.h"

namespace reversi::screens {

// The text of `key` ("review.title", ...); an unknown key reads as itself.
const FrontText& ReviewText(std::string_view key);
// "Best", "Blunder", ... and their Japanese names.
const FrontText& ClassText(review::MoveClass moveClass);

// A pattern of the table with its "%d" and "%s" filled in, as printf does.
template <class... Args>
std::string Format(const std::string& pattern, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, pattern.c_str(), args...);
  return text;
}

}  // namespace reversi::screens
