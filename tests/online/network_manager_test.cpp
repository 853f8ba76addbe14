// NetworkManager over the stand-in games-services client: every path of the
// sign-in state.
#include "online_env.h"

namespace reversi {
namespace {

using online::NetworkManager;
using services::SigninBehaviour;
using State = NetworkManager::NetworkState;
using testing_env::ProgramTest;

class NetworkManagerTest : public ProgramTest {};

TEST_F(NetworkManagerTest, StartsNotReachableWithTheClientActivatedAndSurvivesSceneLoads) {
  e().RegisterScene("Title", [](platform::Engine& en) { en.CreateObject("TitleRoot"); });
  NetworkManager* m = CreateNetworkManager();
  EXPECT_EQ(m->state, State::NotReachable);
  // The number itself is pinned, so adding or moving an enumerator ahead of Check fails here.
  EXPECT_EQ(static_cast<int>(State::Check), 3);
  EXPECT_TRUE(m->client().IsActivated());
  EXPECT_EQ(m->client().authenticationAttempts(), 0);
  e().LoadScene("Title");
  // The frame after the load gives deferred destruction its chance to run before the instance is
  // compared.
  Frames(1);
  EXPECT_EQ(NetworkManager::Instance(), m);
}

TEST_F(NetworkManagerTest, ASecondCopyRemovesItself) {
  NetworkManager* first = CreateNetworkManager();
  // No frame is stepped after this, so the destroyed object's memory is still there for
  // destroyed() to read.
  platform::GameObject* second = CreateNetworkManager()->gameObject();
  EXPECT_TRUE(second->destroyed());
  EXPECT_EQ(NetworkManager::Instance(), first);
}

struct SigninCase {
  const char* name;
  services::SigninBehaviour signin;
  bool online;
  State answer;   // what GetNetworkState() returns at once
  State settled;  // the state once the attempt has completed
  // Counted from the call and at least 1, because the test first steps framesToSettle - 1 frames.
  int framesToSettle;
};

class SigninPaths : public NetworkManagerTest, public ::testing::WithParamInterface<SigninCase> {};

TEST_P(SigninPaths, AnswerAtOnceThenTheAttemptCompletes) {
  const SigninCase& c = GetParam();
  services::CurrentBehaviour().signin = c.signin;
  // Two seconds at 60 frames a second make the 120 frames of the slow row; the other rows settle
  // after one.
  services::CurrentBehaviour().slowSeconds = 2.0;
  if (!c.online) Offline();
  NetworkManager* m = CreateNetworkManager();
  EXPECT_EQ(m->GetNetworkState(), c.answer);
  EXPECT_EQ(m->state, State::Check);
  EXPECT_FALSE(m->isSuccess);
  EXPECT_EQ(log.Contains("isSuccess:False state:Check"), c.online);
  EXPECT_FALSE(log.Contains("NetowrkManager:Signin()")) << "completions never come inside the call";
  // Stops one frame short of the end: 119 frames for the slow case, none for the others. The next
  // single frame must then be the one that settles the state.
  Frames(c.framesToSettle - 1);
  EXPECT_EQ(m->state, State::Check);
  Frames(1);
  EXPECT_EQ(m->state, c.settled);
  EXPECT_EQ(m->isSuccess, c.settled == State::Signin);
  EXPECT_TRUE(log.Contains("NetowrkManager:Signin()"));
}

INSTANTIATE_TEST_SUITE_P(All, SigninPaths,
                         ::testing::Values(SigninCase{"accepted", services::SigninBehaviour::OK,
                                                      true, State::Check, State::Signin, 1},
                                           SigninCase{"refused", services::SigninBehaviour::REFUSE,
                                                      true, State::Check, State::Reachable, 1},
                                           SigninCase{"slow", services::SigninBehaviour::SLOW, true,
                                                      State::Check, State::Signin, 120},
                                           SigninCase{"offline", services::SigninBehaviour::OK,
                                                      false, State::NotReachable, State::Reachable,
                                                      1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkManagerTest, SignedInAnswersSigninAtOnceAndStillStartsANewAttempt) {
  NetworkManager* m = CreateNetworkManager();
  m->GetNetworkState();
  Frames(1);
  ASSERT_EQ(m->state, State::Signin);
  log.Clear();
  EXPECT_EQ(m->GetNetworkState(), State::Signin);
  EXPECT_FALSE(log.Contains("isSuccess")) << "nothing is logged about the attempt";
  // One attempt from the first call and one from this; being signed in does not skip it.
  EXPECT_EQ(m->client().authenticationAttempts(), 2);
  EXPECT_EQ(m->state, State::Check);
  Frames(1);
  EXPECT_EQ(m->state, State::Signin);
}

TEST_F(NetworkManagerTest, ARefusedSigninEndsASignedInSession) {
  NetworkManager* m = CreateNetworkManager();
  m->GetNetworkState();
  Frames(1);
  // Changed between the attempts, so only the second one is refused.
  services::CurrentBehaviour().signin = services::SigninBehaviour::REFUSE;
  m->GetNetworkState();
  Frames(1);
  EXPECT_EQ(m->state, State::Reachable);
  EXPECT_FALSE(m->client().IsAuthenticated());
}

}  // namespace
}  // namespace reversi
