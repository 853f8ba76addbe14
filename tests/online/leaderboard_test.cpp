// The stand-in leaderboard: the local file, the ranking, the service
// identifiers, RegistPoint and ShowLeaderboard.
#include <fstream>

#include "online/leaderboard_report.h"
#include "online/local_leaderboard.h"
#include "online_env.h"

namespace reversi {
namespace {

using holders::PointHolder;
using online::LocalLeaderboard;
using online::NetworkManager;
using testing_env::ProgramTest;

// Follows a score from PointHolder through RegistPoint() into the stored leaderboard, and
// ShowLeaderboard() through an advertisement to the board on screen. SignedIn() creates the
// NetworkManager and runs the frame its sign-in needs, and Stored() reads the best score back
// through that manager's client. Reports and the board's appearance complete in later frames, so
// the tests step with Frames() before checking them. The file storage and the ranking are also
// tested directly, through LocalLeaderboard and Rank().
constexpr const char* kTestBoard = "reversi.leaderboard.points.test";
constexpr const char* kMainBoard = "reversi.leaderboard.points";

class LeaderboardTest : public ProgramTest {
 protected:
  NetworkManager* SignedIn() {
    NetworkManager* m = CreateNetworkManager();
    m->GetNetworkState();
    Frames(1);
    return m;
  }
  // Needs a NetworkManager, so SignedIn() or CreateNetworkManager() has to come first. The result
  // is empty when the board holds no score.
  std::optional<std::int64_t> Stored(const char* board) {
    return NetworkManager::Instance()->client().leaderboard().Best(board);
  }
};

TEST_F(LeaderboardTest, TheFileKeepsTheBestScorePerLeaderboard) {
  LocalLeaderboard board(dataDir() + "/gs/leaderboards.json");
  EXPECT_FALSE(board.Best("a"));
  ASSERT_TRUE(board.Report("a", 300));
  // A lower score is accepted without an error but does not replace the 300.
  ASSERT_TRUE(board.Report("a", 200));
  // Too large for 32 bits, so it also checks that scores keep their full 64-bit width.
  ASSERT_TRUE(board.Report("b", 999999999999));
  EXPECT_EQ(board.Best("a"), 300);
  // A second object on the same path can know the score only from the file.
  EXPECT_EQ(LocalLeaderboard(board.path()).Best("b"), 999999999999);
}

TEST_F(LeaderboardTest, AnUnreadableFileStartsAfreshAndAnUnwritableOneFails) {
  std::filesystem::create_directories(dataDir());
  std::ofstream(dataDir() + "/bad.json") << "{ not json";
  LocalLeaderboard bad(dataDir() + "/bad.json");
  EXPECT_FALSE(bad.Best("a"));
  EXPECT_TRUE(log.Contains("unreadable"));
  EXPECT_TRUE(bad.Report("a", 10));
  EXPECT_EQ(bad.Best("a"), 10);

  // A regular file stands where the directory would have to be, so the write fails whatever
  // permissions the test runs with.
  std::ofstream(dataDir() + "/file") << "x";
  LocalLeaderboard blocked(dataDir() + "/file/leaderboards.json");
  EXPECT_FALSE(blocked.Report("a", 10));
  EXPECT_TRUE(log.Contains("cannot write"));
}

TEST(Ranking, HighestFirstEqualScoresShareARankAndThePlayerLeadsThem) {
  // With the player at 500, B leads with 800 at rank 1, then You, A and C all share rank 2.
  std::vector<online::Rival> rivals{{"A", 500}, {"B", 800}, {"C", 500}};
  auto ranked = online::Rank(rivals, 500, "You");
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_EQ(ranked[0].name, "B");
  EXPECT_EQ(ranked[0].rank, 1);
  EXPECT_TRUE(ranked[1].isPlayer);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(ranked[i].rank, 2) << i;
  // Without a score the player gets no row and only the three rivals remain.
  EXPECT_EQ(online::Rank(rivals, std::nullopt, "You").size(), 3u);
}

TEST_F(LeaderboardTest, IdentifiersComeFromTheSettingsFile) {
  const services::ServiceIds& ids = services::ServiceIds::Configured();
  EXPECT_EQ(ids.mainLeaderboardId, kMainBoard);
  EXPECT_EQ(ids.testLeaderboardId, kTestBoard);
  EXPECT_EQ(holders::PointHolder::Instance()->leaderboardId, kMainBoard);
  services::ServiceIds missing = services::ServiceIds::Load(dataDir() + "/none.json");
  EXPECT_TRUE(missing.appId.empty());
  EXPECT_TRUE(log.Contains("cannot read"));
}

TEST_F(LeaderboardTest, RegistPointReportsToTheLeaderboardTheTitleShowsOnceAndShowsIt) {
  SignedIn();
  holders::PointHolder::Instance()->point = 620;
  online::RegistPoint();
  EXPECT_EQ(holders::PointHolder::Instance()->leaderboardId, kMainBoard);
  EXPECT_FALSE(holders::PointHolder::Instance()->isRegisted) << "the report completes later";
  Frames(1);
  EXPECT_TRUE(log.Contains("Succeeded report score620"));
  EXPECT_TRUE(holders::PointHolder::Instance()->isRegisted);
  EXPECT_EQ(Stored(kMainBoard), 620);
  EXPECT_FALSE(Stored(kTestBoard));
  EXPECT_TRUE(Shown("Leaderboard"));

  Tap("CloseLeaderboard");
  EXPECT_FALSE(Shown("Leaderboard"));
  // A higher total must still not be sent, because isRegisted is already set; the stored score
  // stays 620.
  holders::PointHolder::Instance()->point = 700;
  // The line of the first report would otherwise satisfy the search for "report score" below.
  log.Clear();
  online::RegistPoint();
  Frames(2);
  EXPECT_FALSE(log.Contains("report score")) << "the total was already reported";
  EXPECT_EQ(Stored(kMainBoard), 620);
  EXPECT_FALSE(Shown("Leaderboard"));
}

// A reason for a report to fail. In the second case the service would accept the report, so the
// missing sign-in alone makes it fail.
struct FailedReport {
  const char* name;
  services::ReportBehaviour report;
  bool signedIn;
};

class FailedReports : public LeaderboardTest, public ::testing::WithParamInterface<FailedReport> {};

TEST_P(FailedReports, LogTheFailureAndStayUnregistered) {
  services::CurrentBehaviour().report = GetParam().report;
  if (GetParam().signedIn)
    SignedIn();
  else
    CreateNetworkManager();
  holders::PointHolder::Instance()->point = 50;
  online::RegistPoint();
  Frames(1);
  EXPECT_TRUE(log.Contains("Failed report score50"));
  EXPECT_FALSE(holders::PointHolder::Instance()->isRegisted);
  EXPECT_FALSE(Stored(kTestBoard));
  EXPECT_FALSE(Shown("Leaderboard"));
}

INSTANTIATE_TEST_SUITE_P(
    All, FailedReports,
    ::testing::Values(FailedReport{"rejected", services::ReportBehaviour::FAIL, true},
                      FailedReport{"not_signed_in", services::ReportBehaviour::OK, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardTest, ShowLeaderboardShowsTheAdvertisementFirstAndTheBoardOneFrameAfterItsClose) {
  SignedIn();
  online::AdManager* ads = CreateAdManager();
  ads->StartSequence(ads->Initialize());
  Frames(1);
  online::ShowLeaderboard();
  EXPECT_TRUE(log.Contains("ShowLeaderboard"));
  EXPECT_TRUE(log.Contains("TitleManager : ShowInterstitialAd"));
  EXPECT_TRUE(Shown("HouseAd"));
  // The board has to wait for the close, however many frames the advertisement stays up.
  Frames(5);
  EXPECT_FALSE(Shown("Leaderboard"));
  Tap("CloseAd");
  // The close only releases the waiting sequence; the board follows in the next frame.
  EXPECT_FALSE(Shown("Leaderboard"));
  Frames(1);
  EXPECT_TRUE(Shown("Leaderboard"));
}

TEST_F(LeaderboardTest,
       ShowLeaderboardWithoutAnAdvertisementShowsTheBoardOneFrameAfterTheSequence) {
  services::CurrentBehaviour().ad = services::AdBehaviour::FAIL;
  SignedIn();
  services::SoundManager* sound = CreateSoundManager();
  online::AdManager* ads = CreateAdManager();
  ads->StartSequence(ads->Initialize());
  Frames(1);
  // The first load has already failed in the frame above, so this requests another and waits for
  // it with the music muted.
  platform::SequenceHandle h = online::ShowLeaderboard();
  ASSERT_TRUE(sound->bgmSource->mute) << "muted while the advertisement is waited for";
  // The music comes back in the frame the advertisement sequence ends.
  for (int i = 0; i < 10 && sound->bgmSource->mute; ++i) Frames(1);
  // The loop gives up after ten frames, so this tells a finished wait from one that ran out.
  ASSERT_FALSE(sound->bgmSource->mute);
  EXPECT_TRUE(log.Contains("HandleFailedToReceiveAd"));
  EXPECT_FALSE(Shown("Leaderboard"));
  Frames(1);
  EXPECT_TRUE(Shown("Leaderboard"));
  EXPECT_TRUE(h.IsDone());
}

TEST_F(LeaderboardTest, TheBoardListsThePlayersBestAmongTheRivals) {
  SignedIn();
  holders::PointHolder::Instance()->point = 5000;
  online::RegistPoint();
  // One frame completes the report, which then opens the board.
  Frames(1);
  ASSERT_TRUE(Shown("PlayerRow"));
  auto* best = e().Find("PlayerBest")->GetComponent<platform::Text>();
  EXPECT_EQ(best->text, "Your best: 5000");
  bool listed = false;
  // Searches the text of every object, as the player's name may stand in any row.
  e().ForEachObject([&](platform::GameObject& o) {
    if (auto* t = o.GetComponent<platform::Text>(); t && t->text == "You") listed = true;
  });
  EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace reversi
