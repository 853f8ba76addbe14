// The program from the splash screen on, played headless by scripts: the
// first and the second start, the title's logo and its skip, the dialogs
// over the title and the ranking button's three ways.
#include <gtest/gtest.h>

#include <string>

#include "run_reversi.h"

namespace reversi::front_test {
namespace {

using Start = ReversiRun;

// One device language with what the first start must show and save in it. The lang value is passed
// to --lang and also names the test case.
struct Device {
  const char* lang;
  // Compared with the saved isLanguageJapanese after both runs, before and after the acceptance.
  bool japanese;
  const char* termsTitle;
  const char* button;
};

class FirstStart : public ReversiRun, public ::testing::WithParamInterface<Device> {};

// The two runs share one data directory. The first quits at the terms without accepting, the
// second accepts them. So the language must already be in the file while isDecideTerms is still
// false, and the acceptance may change only the latter of these two.
TEST_P(FirstStart, ShowsTheTermsInTheDeviceLanguageAndRecordsTheirAcceptance) {
  const Device& d = GetParam();
  // Both runs start with these lines. Repeating them in the second run also checks that quitting
  // without accepting brings the terms back.
  const std::string terms =
      std::string("wait-scene Terms 2\nexpect-no-scene Title\nseconds 1.1\n") +
      "expect-text TitleText " + d.termsTitle + "\nexpect-text ButtonText " + d.button + "\n";
  Outcome before = Play(terms + "quit\n", std::string("--lang ") + d.lang);
  ASSERT_EQ(before.status, 0) << before.output;
  data::OptionRecord saved = Files().LoadOptionData();
  EXPECT_EQ(saved.isLanguageJapanese, d.japanese);
  EXPECT_FALSE(saved.isDecideTerms);

  Outcome accept =
      Play(terms + "tap-object AcceptButton\nwait-scene Title 2\nexpect-no-scene Terms\nquit\n",
           std::string("--lang ") + d.lang);
  ASSERT_EQ(accept.status, 0) << accept.output;
  // The script has no pause line before its quit, so the acceptance must reach the file without
  // one, unlike a change made in the option dialog.
  saved = Files().LoadOptionData();
  EXPECT_TRUE(saved.isDecideTerms);
  EXPECT_EQ(saved.isLanguageJapanese, d.japanese);
}

// GoogleTest takes the returned string as the end of the test's name, so each lang must be unique
// here and hold only letters, digits and underscores. A tag with a hyphen, such as en-US, would be
// refused.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStart,
                         ::testing::Values(Device{"en", false, "Terms of Use", "ACCEPT AND PLAY"},
                                           Device{"ja", true, "利用規約", "同意してはじめる"}),
                         [](const auto& info) { return std::string(info.param.lang); });

// The first run leaves a file that says English but has no acceptance. The second run with --lang
// ja must then ignore that stored choice, show the Japanese heading and overwrite the file.
TEST_F(Start, UntilTheTermsAreAcceptedEveryStartTakesTheDeviceLanguageAgain) {
  ASSERT_EQ(Play("wait-scene Terms 2\nquit\n", "--lang en").status, 0);
  EXPECT_FALSE(Files().LoadOptionData().isLanguageJapanese);
  Outcome r =
      Play("wait-scene Terms 2\nseconds 1.1\nexpect-text TitleText 利用規約\nquit\n", "--lang ja");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Files().LoadOptionData().isLanguageJapanese);
}

// The counterpart of the test above: once the acceptance is stored, --lang ja no longer counts.
// The 0 after CaptionEn gives the title no time to switch, so it must already be in English when
// its buttons become active.
TEST_F(Start, ASecondStartGoesStraightToTheTitleAndKeepsTheChosenLanguage) {
  ASSERT_EQ(Play(std::string(kAcceptTerms) + "quit\n", "--lang en").status, 0);
  // The device has changed its language since: the accepted options keep theirs.
  Outcome r = Play(
      "wait-scene Title 0.1\nexpect-no-scene Terms\nwait-title-active 6\nwait-object CaptionEn "
      "0\nquit\n",
      "--lang ja");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(Files().LoadOptionData().isLanguageJapanese);
}

// The first run only stores the acceptance, so that the later runs in the same directory start at
// the title with no terms in between.
TEST_F(Start, ATouchDuringTheLogoBringsTheButtonsInOnTheNextFrameOnce) {
  const std::string script = std::string(kAcceptTerms) +
                             // a new start: the logo plays 100 frames before the buttons grow
                             "quit\n";
  ASSERT_EQ(Play(script, "--lang en").status, 0);
  // The press alone moves the state from LOGO to BACK, before any further frame runs, and the next
  // frame makes it BUTTON; the release plays no part. The last tap, at the same place, checks that
  // a touch on the active title does not start the sequence again.
  Outcome r = Play(
      "wait-scene Title 0.1\n"
      "frames 20\n"
      "expect-title LOGO\n"
      "press 270 900\n"
      "expect-title BACK\n"
      "frames 1\n"
      "expect-title BUTTON\n"
      "release 270 900\n"
      "frames 6\n"
      "expect-title ACTIVE\n"
      "tap 270 900\n"
      "frames 2\n"
      "expect-title ACTIVE\n"
      "quit\n",
      "--lang en");
  EXPECT_EQ(r.status, 0) << r.output;

  // Without a touch the state is still LOGO after 90 frames and ACTIVE after 90 + 30 = 120, on
  // either side of the 100 frames the logo lasts. This shows that in the run above it was the
  // press that ended the logo early.
  Outcome untouched = Play(
      "wait-scene Title 0.1\nframes 90\nexpect-title LOGO\nframes 30\nexpect-title ACTIVE\nquit\n",
      "--lang en");
  EXPECT_EQ(untouched.status, 0) << untouched.output;
}

TEST_F(Start, TheSettingDialogChoosesTheLevelAndTheOrderAndShowsTheRecordUpTo99) {
  data::RecordsRecord records;
  // Index 4 is level 5, and the values are wins, losses and draws. 150 and 100 lie above the
  // dialog's limit and must both show as 99, while 3 shows as it is.
  records.records[4] = {150, 3, 100};
  ASSERT_TRUE(Files().SaveRecordData(records));
  // Level and order react differently to a second tap. Level5 stays chosen, but a second tap on
  // First or Second takes the choice back and gives random. Level 12 has no stored results, so its
  // 0 shows that the counts follow the chosen level.
  Outcome r = Play(std::string(kAcceptTerms) +
                       "tap-object VsAIButton\n"
                       "wait-scene Setting 1\n"
                       "expect-filter on\n"
                       "seconds 0.3\n"
                       "expect-setting mode ai\n"
                       "expect-setting level 1\n"
                       "expect-text CountWin 0\n"
                       "tap-object Level5\n"
                       "expect-setting level 5\n"
                       "expect-text CountWin 99\n"
                       "expect-text CountLose 3\n"
                       "expect-text CountDraw 99\n"
                       // the chosen level refuses touches
                       "tap-object Level5\n"
                       "expect-setting level 5\n"
                       "expect-setting order random\n"
                       "tap-object First\n"
                       "expect-setting order first\n"
                       "tap-object Second\n"
                       "expect-setting order second\n"
                       "tap-object Second\n"
                       "expect-setting order random\n"
                       "tap-object First\n"
                       "tap-object First\n"
                       "expect-setting order random\n"
                       "tap-object Level12\n"
                       "expect-text CountWin 0\n"
                       "tap-object BackButton\n"
                       "seconds 0.5\n"
                       "expect-no-scene Setting\n"
                       "expect-filter off\n"
                       // the dialog opens again with the last choices
                       "tap-object VsAIButton\n"
                       "wait-scene Setting 1\n"
                       "seconds 0.3\n"
                       "expect-setting level 12\n"
                       "expect-text CountWin 0\n"
                       "quit\n",
                   "--lang en");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(Start, TheRecordDialogShowsEveryLevelAndClearsTheFile) {
  data::RecordsRecord records;
  // The first and the last level are filled to check both ends of the list. Their large values
  // also show that this dialog has no limit of 99: 150 and 9999 appear in full.
  records.records[0] = {150, 2, 1};
  records.records[11] = {7, 9999, 0};
  ASSERT_TRUE(Files().SaveRecordData(records));
  // The tap on ClearButton only opens the question, so Win1 must still read 150 a frame later.
  // Only ConfirmClearButton sets the counts to 0.
  Outcome r = Play(std::string(kAcceptTerms) +
                       "tap-object RecordButton\n"
                       "wait-scene Record 1\n"
                       "seconds 0.3\n"
                       "expect-text Win1 150\n"
                       "expect-text Lose1 2\n"
                       "expect-text Lose12 9999\n"
                       "tap-object ClearButton\n"
                       "frames 1\n"
                       "expect-text Win1 150\n"
                       "tap-object ConfirmClearButton\n"
                       "frames 1\n"
                       "expect-inactive ClearConfirm\n"
                       "expect-text Win1 0\n"
                       "expect-text Lose12 0\n"
                       "tap-object BackButton\n"
                       "seconds 0.5\n"
                       "expect-no-scene Record\n"
                       "expect-filter off\n"
                       "quit\n",
                   "--lang en");
  ASSERT_EQ(r.status, 0) << r.output;
  // The file is read again after the program has ended. Every level is checked, so a clearing that
  // only changed the dialog's texts, or only some levels, would fail here.
  for (const data::LevelRecord& level : Files().LoadRecordData().records) {
    EXPECT_EQ(level.win, 0);
    EXPECT_EQ(level.lose, 0);
    EXPECT_EQ(level.draw, 0);
  }
}

TEST_F(Start, TheOptionDialogChangesTheLanguageAtOnceAndSavesOnlyAtAPause) {
  // The captions of the title lie under the open dialog and must change together with the dialog's
  // own heading, one frame after the tap on Japanese.
  const std::string openAndSwitch = std::string(kAcceptTerms) +
                                    "wait-object CaptionEn 0\n"
                                    "tap-object OptionButton\n"
                                    "wait-scene Option_Title 1\n"
                                    "seconds 0.3\n"
                                    "wait-object HeadingEn 0\n"
                                    "tap-object Japanese\n"
                                    "frames 1\n"
                                    "expect-option isLanguageJapanese true\n"
                                    "wait-object HeadingJp 0\n"
                                    "wait-object CaptionJp 0\n"
                                    "expect-inactive CaptionEn\n"
                                    "tap-object Off\n"
                                    "expect-option isBGMOff true\n";
  // Ending with quit instead of a pause drops both changes, so the file keeps what the acceptance
  // wrote: English, with the music on.
  Outcome r = Play(openAndSwitch + "quit\n", "--lang en");
  ASSERT_EQ(r.status, 0) << r.output;
  data::OptionRecord saved = Files().LoadOptionData();
  EXPECT_FALSE(saved.isLanguageJapanese) << "changed in memory only";
  EXPECT_FALSE(saved.isBGMOff);

  // The acceptance was saved by the first run, so this script starts at the title and must not
  // wait for the terms. The language has to be switched again because the first change was lost;
  // this time the pause line writes it.
  r = Play(
      "wait-scene Title 0.1\nwait-title-active 6\ntap-object OptionButton\nwait-scene Option_Title "
      "1\n"
      "seconds 0.3\ntap-object Japanese\nframes 1\npause\nresume\nquit\n",
      "--lang en");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Files().LoadOptionData().isLanguageJapanese);
}

// A language with the endings of the two question objects: the one that must show and the one that
// must stay inactive.
struct Question {
  const char* lang;
  const char* suffix;  // of the question's caption in that language
  const char* other;
};

class ClearQuestion : public ReversiRun, public ::testing::WithParamInterface<Question> {};

// Covers the way out by cancelling; the confirmed clearing is tested with the record dialog above.
TEST_P(ClearQuestion, TheRecordsClearOnlyAfterTheQuestionIsConfirmed) {
  data::RecordsRecord records;
  records.records[2] = {5, 4, 3};
  ASSERT_TRUE(Files().SaveRecordData(records));
  // The suffix completes the object's path, so the en case waits for
  // Record/ClearConfirm/QuestionEn and expects QuestionJp to be inactive. The tap on BackButton
  // must have no effect while the question is open. Index 2 of the records is level 3, hence Win3.
  Outcome r =
      Play(std::string(kAcceptTerms) +
               "tap-object RecordButton\nwait-scene Record 1\nseconds 0.3\n"
               "tap-object ClearButton\nframes 1\n"
               "wait-object Record/ClearConfirm/Question" +
               GetParam().suffix + " 0\nexpect-inactive Question" + GetParam().other +
               "\ntap-object Record/BackButton\nframes 1\n"  // the question covers the dialog
               "expect-scene Record\n"
               "tap-object CancelClearButton\nframes 1\nexpect-inactive ClearConfirm\nexpect-text "
               "Win3 5\n"
               "quit\n",
           std::string("--lang ") + GetParam().lang);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(Files().LoadRecordData().records[2].win, 5) << "kept after the cancel";
}

INSTANTIATE_TEST_SUITE_P(Languages, ClearQuestion,
                         ::testing::Values(Question{"en", "En", "Jp"}, Question{"ja", "Jp", "En"}),
                         [](const auto& info) { return std::string(info.param.lang); });

// The dialog must come within 0.1, and the title's filter must stay on until OkButton has removed
// it; a filter left on would keep the title covered.
TEST_F(Start, TheRankingButtonOfflineShowsTheConnectionErrorOverTheCoveredTitle) {
  Outcome r = Play(std::string(kAcceptTerms) +
                       "tap-object RankingButton\n"
                       "wait-scene ConnectionError 0.1\n"
                       "expect-filter on\n"
                       "wait-object HeadingEn 0\n"
                       "tap-object OkButton\n"
                       "frames 1\n"
                       "expect-no-scene ConnectionError\n"
                       "expect-filter off\n"
                       "quit\n",
                   "--lang en --network off");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.Logged({"Network not connect"}));
}

TEST_F(Start, TheRankingButtonWithTheSigninRefusedShowsTheSigninError) {
  Outcome r = Play(std::string(kAcceptTerms) +
                       "tap-object RankingButton\n"
                       "wait-scene SigninError 1\n"
                       "expect-filter on\n"
                       "tap-object OkButton\n"
                       "frames 1\n"
                       "expect-no-scene SigninError\n"
                       "expect-filter off\n"
                       "quit\n",
                   "--lang ja --signin refuse");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.Logged({"NetowrkManager:Signin()", "Network is connect. but can not sing in"}));
  // The refused sign-in must end at the error dialog, so no attempt to show the leaderboard may be
  // logged.
  EXPECT_EQ(r.output.find("ShowLeaderboard"), std::string::npos) << r.output;
}

// Checks the order sign-in, advertisement, leaderboard, where each step waits for the one before
// it.
TEST_F(Start, ASlowSigninThatSucceedsShowsTheAdvertisementThenTheLeaderboard) {
  // After 10 frames the sign-in of 0.5 seconds is still running, so neither the advertisement nor
  // an error may show yet. The leaderboard is checked twice for being inactive, while the
  // advertisement is open and right after the tap that closes it, because it follows slightly
  // later.
  Outcome r = Play(std::string(kAcceptTerms) +
                       "tap-object RankingButton\n"
                       "frames 10\n"
                       "expect-inactive HouseAd\n"
                       "expect-no-scene SigninError\n"
                       "wait-object HouseAd 1\n"
                       "expect-inactive Leaderboard\n"
                       "tap-object CloseAd\n"
                       "expect-inactive Leaderboard\n"
                       "wait-object Leaderboard 0.1\n"
                       "expect-filter off\n"
                       "quit\n",
                   "--lang en --signin slow --slow-seconds 0.5");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(
      r.Logged({"NetowrkManager:Signin()", "ShowLeaderboard", "TitleManager : ShowInterstitialAd",
                "Network connection and sigin is success", "HandleAdClosed event received"}));
}

// The whole way a person goes: first start, terms, title, setting, a match
// against level 1 played by taps to the result dialog (won with this seed),
// the points registered, the retry into the setting dialog in place with the
// last choices, and back to the title.
TEST_F(Start, TheCompleteJourneyFromTheSplashScreenToARetryAndBack) {
  std::string script = std::string(kAcceptTerms) +
                       "tap-object VsAIButton\n"
                       "wait-scene Setting 1\n"
                       "seconds 0.3\n"
                       "tap-object First\n"
                       "tap-object StartButton\n"
                       "wait-scene Game 2\n"
                       "expect-no-scene Title\n"
                       "seconds 1.5\n";
  // The script is fixed text written before the match starts, so the number of turns cannot follow
  // the play. It belongs to the match that seed 1 and level 1 give; after a change to the seed,
  // the level or the computer's choice of moves, check it again. Each turn first waits for the
  // board to be idle, so that the computer's reply is finished before the next tap.
  for (int move = 0; move < 34; ++move) script += "wait-idle 60\ntap-legal\n";
  // After the retry the title must load with the setting dialog already over it, holding level 1,
  // First and the win just counted. The tap at 270 930 falls on the dialog, so the logo must go on
  // playing; on an uncovered title a touch in this area cuts it short.
  script +=
      "wait-scene Result 30\n"
      "seconds 2\n"
      "tap-object RegistButton\n"
      "wait-object Leaderboard 2\n"
      "tap-object CloseLeaderboard\n"
      "frames 2\n"
      "tap-object RetryButton\n"
      "wait-object HouseAd 3\n"
      "tap-object CloseAd\n"
      "wait-scene Title 3\n"
      "expect-scene Setting\n"
      "frames 1\n"
      "expect-filter on\n"
      "expect-setting level 1\n"
      "expect-setting order first\n"
      "expect-text CountWin 1\n"
      "seconds 1.1\n"
      "tap 270 930\n"
      "expect-title LOGO\n"
      "wait-title-active 3\n"
      "tap-object BackButton\n"
      "seconds 0.5\n"
      "expect-no-scene Setting\n"
      "expect-filter off\n"
      "quit\n";
  Outcome r = Play(script, "--lang en --seed 1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.Logged({"Succeeded report score10", "SS6ButtonGame : ShowInterstitialAd",
                        "HandleAdClosed event received"}));
  // Index 0 is level 1. One match may add to only one of the three counts, so a win leaves losses
  // and draws at 0.
  const data::LevelRecord level1 = Files().LoadRecordData().records[0];
  EXPECT_EQ(level1.win, 1);
  EXPECT_EQ(level1.lose + level1.draw, 0);
  // The win against level 1 is worth 10 points, the same figure that the log line of the reported
  // score carries.
  EXPECT_EQ(Files().LoadPointData(), 10);
}

}  // namespace
}  // namespace reversi::front_test
