// Reporting the points total and showing the leaderboard.
#include "online/leaderboard_report.h"

#include "holders/point_holder.h"
#include "online/ad_request.h"
#include "online/network_manager.h"
#include "platform/log.h"

namespace reversi::online {

using holders::PointHolder;
using platform::Sequence;

namespace {

// Gives null, after logging, when there is no NetworkManager, so callers test the result.
GamesServicesClient* Client() {
  NetworkManager* m = NetworkManager::Instance();
  if (!m) platform::Log::Error("no NetworkManager: the games services are not available");
  return m ? &m->client() : nullptr;
}

Sequence AdThenLeaderboard() {
  Sequence ad = ShowInterstitialAndWait("TitleManager : ShowInterstitialAd");
  co_await ad;
  co_await platform::NextFrame{};
  // The client is looked up after the waits, not before them, so no pointer to it is held across
  // frames.
  if (GamesServicesClient* c = Client())
    c->ShowLeaderboard(holders::PointHolder::Instance()->leaderboardId);
}

}  // namespace

void RegistPoint() {
  holders::PointHolder* p = holders::PointHolder::Instance();
  // Set before the early return, so the holder names the main leaderboard even when the total has
  // already been reported.
  p->leaderboardId = p->ConfiguredIds().main;
  if (p->isRegisted) return;
  GamesServicesClient* c = Client();
  if (!c) return;
  // A copy, so that the log lines name the total that was sent even if the holder's points change
  // before the completion.
  const std::int64_t total = p->point;
  c->ReportScore(total, p->leaderboardId, [total](bool success) {
    holders::PointHolder* holder = holders::PointHolder::Instance();
    if (success) {
      platform::Log::Info("Succeeded report score" + std::to_string(total));
      // Marked only once the report has succeeded; after a failure the flag stays false and
      // RegistPoint can be called again for the same total.
      holder->isRegisted = true;
      if (GamesServicesClient* client = Client()) client->ShowLeaderboard(holder->leaderboardId);
    } else {
      platform::Log::Info("Failed report score" + std::to_string(total));
      holder->isRegisted = false;
    }
  });
}

platform::SequenceHandle ShowLeaderboard() {
  platform::Log::Info("ShowLeaderboard");
  return holders::PointHolder::Instance()->StartSequence(AdThenLeaderboard());
}

}  // namespace reversi::online
