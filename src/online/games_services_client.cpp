// The stand-in games-services client.
#include "online/games_services_client.h"

#include "online/leaderboard_screen.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/service_settings.h"

namespace reversi::online {

using platform::Sequence;

bool GamesServicesClient::Online() const {
  return engine().settings().reachability != platform::Reachability::NotReachable;
}

// Built anew for each use, as the object holds just the path and reads the scores from the file
// each time.
LocalLeaderboard GamesServicesClient::leaderboard() const {
  return LocalLeaderboard(engine().DataDir() + "/games-services/leaderboards.json");
}

// Both sign-in and report end here. The caller has already settled the outcome; this only delays
// its delivery, by one frame when seconds is 0.
Sequence GamesServicesClient::CompleteLater(Completion onComplete, bool success, double seconds) {
  if (seconds > 0)
    co_await platform::Seconds(seconds);
  else
    co_await platform::NextFrame{};
  if (onComplete) onComplete(success);
}

void GamesServicesClient::Authenticate(Completion onComplete) {
  ++attempts_;
  const services::StandInBehaviour& b = services::CurrentBehaviour();
  // The result is decided when the attempt starts, so a change of network during a slow sign-in
  // has no effect on it.
  bool success = activated_ && Online() && b.signin != services::SigninBehaviour::REFUSE;
  if (!activated_) platform::Log::Warning("games services: sign-in before activation");
  double seconds = success && b.signin == services::SigninBehaviour::SLOW ? b.slowSeconds : 0;
  // authenticated_ is set before the caller's completion runs, so that the completion can report a
  // score at once. A failed attempt also ends an earlier sign-in.
  Completion signedIn = [this, onComplete = std::move(onComplete)](bool ok) {
    authenticated_ = ok;
    if (onComplete) onComplete(ok);
  };
  StartSequence(CompleteLater(std::move(signedIn), success, seconds));
}

void GamesServicesClient::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                      Completion onComplete) {
  // Report stands last so that short-circuiting leaves the file untouched unless every other
  // condition holds. On success the score is already stored when the completion is called.
  bool success = activated_ && authenticated_ && Online() &&
                 services::CurrentBehaviour().report == services::ReportBehaviour::OK &&
                 leaderboard().Report(leaderboardId, score);
  StartSequence(CompleteLater(std::move(onComplete), success, 0));
}

void GamesServicesClient::ShowLeaderboard(const std::string& leaderboardId) {
  if (platform::GameObject* old = screen_.get()) old->Destroy();
  const bool japanese = engine().IsLanguageJapanese();
  std::vector<Rival> rivals = LoadRivals(engine().settings().assetsDir + "/online/rivals.json");
  // Read from the file on every showing, so a score just reported appears. Without a stored score
  // the player is left out of the ranking. Neither activation nor sign-in is checked here.
  std::optional<std::int64_t> best = leaderboard().Best(leaderboardId);
  screen_ = BuildLeaderboardScreen(engine(), gameObject(), Rank(rivals, best, PlayerName(japanese)),
                                   best, japanese);
}

}  // namespace reversi::online
