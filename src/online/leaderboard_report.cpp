// Reporting the points total and showing the leaderboard.
#include "online/leaderboard_report.h"

#include "online/ad_request.h"
#include "online/network_manager.h"
#include "platform/log.h"
#include "screens/holders/point_data.h"

namespace reversi::online {

using platform::Sequence;
using screens::PointData;

namespace {

GamesServicesClient* Client() {
  NetworkManager* m = NetworkManager::Instance();
  if (!m) platform::Log::Error("no NetworkManager: the games services are not available");
  return m ? &m->client() : nullptr;
}

Sequence AdThenLeaderboard() {
  Sequence ad = ShowInterstitialAndWait("TitleManager : ShowInterstitialAd");
  co_await ad;
  co_await platform::NextFrame{};
  if (GamesServicesClient* c = Client()) c->ShowLeaderboard(PointData::Instance()->leaderboardId);
}

}  // namespace

void RegistPoint() {
  PointData* p = PointData::Instance();
  p->leaderboardId = p->ConfiguredIds().main;
  if (p->isRegisted) return;
  GamesServicesClient* c = Client();
  if (!c) return;
  const std::int64_t total = p->point;
  c->ReportScore(total, p->leaderboardId, [total](bool success) {
    PointData* holder = PointData::Instance();
    if (success) {
      platform::Log::Info("Succeeded report score" + std::to_string(total));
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
  return PointData::Instance()->StartSequence(AdThenLeaderboard());
}

}  // namespace reversi::online
