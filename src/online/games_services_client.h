// The stand-in games-services client: activate, authenticate the local user,
// is-authenticated, report a score, show the leaderboard screen. Scores are
// kept in a local leaderboard file of the data directory; the leaderboard
// screen is its own ranked list over the game. Completions are called on the
// frame loop, once each, on the next frame (a slow sign-in after
// StandInBehaviour::slowSeconds of frame time), never inside the call.
// Without network a sign-in and a report fail.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "online/local_leaderboard.h"
#include "platform/object.h"

namespace reversi::online {

class GamesServicesClient : public platform::Component {
 public:
  using Completion = std::function<void(bool success)>;

  // Makes the client the platform's social service; calls before it fail.
  void Activate() { activated_ = true; }
  bool IsActivated() const { return activated_; }
  // Starts a sign-in attempt; every call starts a new one.
  void Authenticate(Completion onComplete);
  bool IsAuthenticated() const { return authenticated_; }
  // Reports a score (the leaderboard keeps the best) for a signed-in user.
  void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion onComplete);
  // Shows the client's leaderboard screen over the game (replacing one shown).
  void ShowLeaderboard(const std::string& leaderboardId);

  int authenticationAttempts() const { return attempts_; }
  LocalLeaderboard leaderboard() const;
  // The leaderboard screen now shown, null when none.
  platform::GameObject* leaderboardScreen() const { return screen_.get(); }

 private:
  platform::Sequence CompleteLater(Completion onComplete, bool success, double seconds);
  bool Online() const;

  bool activated_ = false;
  bool authenticated_ = false;
  int attempts_ = 0;
  platform::Handle<platform::GameObject> screen_;
};

}  // namespace reversi::online
