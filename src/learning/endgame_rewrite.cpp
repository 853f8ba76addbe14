#include "learning/endgame_rewrite.h"

namespace reversi::learning {

// TODO(learning): the AISearch of the ai branch once it lands.
bool RewriteEndgames(RecordBook&, const std::string&, const JobContext& job) {
  job.Log("file fin");
  return !job.Aborted();
}

}  // namespace reversi::learning
