#include "cli/learn_worker.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace reversi::cli {

// TODO(learning): ThreadManager of the ai branch once it lands.
long long RunOnWorker(const std::function<Position()>& job) {
  std::atomic<int> jobCount{1};
  std::thread worker([&] {
    job();
    jobCount.store(0);
  });
  long long frames = 0;
  do {
    std::this_thread::sleep_for(std::chrono::microseconds(16667));
    ++frames;
  } while (frames < 2 || jobCount.load() != 0);
  worker.join();
  return frames;
}

}  // namespace reversi::cli
