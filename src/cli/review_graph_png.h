#pragma once
// The graph of a review drawn by the game's headless renderer into a PNG.
#include <string>

#include "review/game_review.h"

namespace reversi::cli {

// False, with a message on standard error, when the file cannot be written.
bool WriteGraphPng(const review::Reviews& reviews, const std::string& path);

}  // namespace reversi::cli
