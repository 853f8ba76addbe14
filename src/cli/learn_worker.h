#pragma once
// Runs a job on a ThreadManager worker the way the developer screen waits
// for it: request, then one check of the job count per frame (60 frames a
// second), the first two frames after the request. Returns the frames
// waited.
#include <functional>

#include "rules/position.h"

namespace reversi::cli {

long long RunOnWorker(const std::function<Position()>& job);

}  // namespace reversi::cli
