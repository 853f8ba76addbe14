// Loading the weights of --weights.
#include "cli/weights_option.h"

#include "cli/command.h"

namespace reversi::cli {

ai::WeightSource LoadWeightsOption(const std::string& file) {
  try {
    return file.empty() ? ai::LoadWeightResource("Book/test") : ai::LoadWeightFile(file);
  } catch (const ai::WeightFileError& e) {
    Fail(e.what());
  }
}

}  // namespace reversi::cli
