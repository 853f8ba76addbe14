#pragma once
// The --weights option of the commands that search.
#include <string>

#include "ai/weights.h"

namespace reversi::cli {

constexpr const char* WEIGHTS_HELP =
    "weight file (default: the resource Book/test under the assets folder)";

// The weights of `file`, else the resource "Book/test"; a missing or short
// file ends the command.
ai::WeightSource LoadWeightsOption(const std::string& file);

}  // namespace reversi::cli
