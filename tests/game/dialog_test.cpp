// The dialogs over the match, reached by taps: the result dialog's retry and
// title buttons with the advertisement between, the pause and option dialogs
// while the computer thinks, and the options switched in the middle of a
// match.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/layout_kinds.h"
#include "game/option_manager.h"
#include "game/result_manager.h"
#include "game/ss6_situation.h"
#include "game/stop_manager.h"
#include "game_env.h"
#include "holders/flg_retry.h"
#include "platform/camera.h"
#include "platform/object_path.h"
#include "services/service_settings.h"

namespace reversi::testing_env {
namespace {

class DialogTest : public GameScreenTest {
 protected:
  // Plays a match against level 1 (or between two people) to the result dialog.
  void PlayToResult(const std::string& mode) {
    // The level counts only against the computer. A board has 60 empty squares at the start, so 64
    // moves are enough to reach the end of any match.
    StartMatch(mode, 1);
    // A failed ASSERT leaves this helper and not the test that called it, so the failure is
    // recorded while the caller goes on.
    ASSERT_TRUE(
        Script("wait-idle 30\n" + PlayMoves(64) + "wait-object ResultDialog 10\nseconds 1\n"));
  }
  // The advertisement comes after the fade, is closed by the person, and
  // only then the next screen loads.
  void CloseTheAdvertisement(const std::string& next) {
    // Call this right after the tap that leaves the result dialog. The dialog must still exist
    // while the advertisement shows; the next scene is awaited only after the tap on CloseAd, and
    // the advertisement must then be gone.
    ASSERT_TRUE(Script("wait-object HouseAd 5\n"));
    EXPECT_TRUE(log.Contains("SS6ButtonGame : ShowInterstitialAd"));
    EXPECT_NE(e().Find("ResultDialog"), nullptr) << "the next screen waits for the advertisement";
    ASSERT_TRUE(Script("frames 30\ntap-object CloseAd\nwait-scene " + next + " 5\nframes 2\n"));
    EXPECT_EQ(e().Find("HouseAd"), nullptr);
  }
};

TEST_F(DialogTest, RetryAgainstTheComputerGoesToTheTitleWithTheSettingDialogOpen) {
  PlayToResult("ai");
  ASSERT_TRUE(Script("tap-object RetryButton\n"));
  CloseTheAdvertisement("Title");
  EXPECT_NE(e().Find("TitleScreen"), nullptr);
  EXPECT_NE(e().Find("SettingDialog"), nullptr);
  EXPECT_TRUE(holders::FlgRetry::Instance()->flgRetry);
  // The old controller must be gone with its match; against the computer no new match starts until
  // the setting dialog has been used.
  EXPECT_EQ(game::GameController::Instance(), nullptr);
  EXPECT_EQ(game::Result().result, data::ResultData::Verdict::DRAW)
      << "a fresh result for the next match";
}

TEST_F(DialogTest, RetryBetweenTwoPeopleStartsANewMatchAtOnce) {
  PlayToResult("2p");
  ASSERT_TRUE(Script("tap-object RetryButton\n"));
  CloseTheAdvertisement("Game");
  ASSERT_NE(game::GameController::Instance(), nullptr);
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(e().Find("ResultDialog"), nullptr);
  // Plays one move to show that the new match really takes touches and is not just loaded.
  ASSERT_TRUE(Script("wait-idle 30\ntap-legal\nwait-idle 30\n"));
  EXPECT_EQ(Turns(), 1);
}

TEST_F(DialogTest, TitleFromTheResultDialogShowsAnAdvertisement) {
  PlayToResult("2p");
  ASSERT_TRUE(Script("tap-object TitleButton\n"));
  EXPECT_TRUE(log.Contains("OnTitle"));
  CloseTheAdvertisement("Title");
  // The title replaces the match instead of lying over it.
  EXPECT_FALSE(Loaded("Game"));
}

TEST_F(DialogTest, TitleFromThePauseDialogShowsNoAdvertisement) {
  StartMatch("2p");
  ASSERT_TRUE(Script(
      "wait-idle 30\ntap-object StopButton\nwait-object StopDialog 2\ntap-object TitleButton\n"
      "wait-scene Title 5\nframes 2\n"));
  // The log line is the one that the result dialog's exits must produce, so its absence shows that
  // this way out goes straight to the title.
  EXPECT_FALSE(log.Contains("SS6ButtonGame : ShowInterstitialAd"));
  EXPECT_NE(e().Find("TitleScreen"), nullptr);
}

TEST_F(DialogTest, RegisterAfterAWinReportsThePointsOnceTheSlowSignInSucceeds) {
  // The sign-in takes 0.5 s: two frames after the tap it is still pending, and a further second is
  // more than enough for it to finish. Checking at both moments shows that the points are marked
  // as registered by the success and not by the tap.
  services::CurrentBehaviour().signin = services::SigninBehaviour::SLOW;
  services::CurrentBehaviour().slowSeconds = 0.5;
  StartMatch("2p");
  // Nine moves after which white has no disc left, so the first person wins quickly and the button
  // that needs a win is there.
  ASSERT_TRUE(Script(TapSquares("f5 d6 c5 f4 e3 f6 g5 e6 e7") +
                     "wait-object ResultDialog 10\nseconds 1\n"));
  ASSERT_EQ(game::Result().result, data::ResultData::Verdict::WIN);
  ASSERT_NE(e().Find("RegistButton"), nullptr) << "shown after a win";
  ASSERT_TRUE(Script("tap-object RegistButton\nframes 2\n"));
  EXPECT_FALSE(game::Point().isRegisted) << "the sign-in is still under way";
  ASSERT_TRUE(Script("seconds 1\n"));
  EXPECT_TRUE(log.Contains("Network connection and sigin is success"));
  EXPECT_TRUE(game::Point().isRegisted);
  EXPECT_EQ(e().Find("RegistButton"), nullptr) << "hidden once the sign-in has succeeded";
}

TEST_F(DialogTest, TheComputerThinksBehindThePauseAndOptionDialogsAndMovesOnceTheyClose) {
  StartMatch("ai", 6, "player");
  ASSERT_TRUE(Script("wait-idle 30\ntap-legal\nframes 1\n"));
  ASSERT_EQ(GetMatch().turn, Turn::CPU);
  // Pause while the computer's move is due; its move waits for the dialog.
  ASSERT_TRUE(Script("tap-object StopButton\nwait-object StopDialog 2\n"));
  // The person's move is turn 1, so the computer's would be turn 2. FramesUntil returns false when
  // its seconds run out first, which is the wanted outcome here.
  EXPECT_FALSE(FramesUntil([&] { return Turns() == 2; }, 5))
      << "the pause holds the computer's move";
  ASSERT_TRUE(Script("tap-object BackButton\nframes 2\n"));
  EXPECT_EQ(e().Find("StopDialog"), nullptr);
  // Two seconds cover the stillness that has to pass again after the dialog has closed.
  EXPECT_TRUE(FramesUntil([&] { return Turns() == 2; }, 2));
  ASSERT_TRUE(Script("wait-idle 30\ntap-legal\nframes 1\n"));
  ASSERT_EQ(GetMatch().turn, Turn::CPU);
  // The option dialog closed during the computer's turn leaves the board blocked.
  ASSERT_TRUE(Script(
      "tap-object OptionButton\nwait-object OptionDialog 2\ntap-object BackButton\nframes 2\n"));
  // The filter is expected only while the computer is to move, so the check is left out if the
  // turn has already gone back to the person.
  if (GetMatch().turn == Turn::CPU) {
    EXPECT_TRUE(Game().boardFilter->activeSelf())
        << "no touch reaches the board during the computer's turn";
  }
  // Turns 1 and 3 are the person's, 2 and 4 the computer's.
  EXPECT_TRUE(FramesUntil([&] { return Turns() == 4; }, 10));
  ASSERT_TRUE(Script("wait-idle 30\n"));
  EXPECT_FALSE(Game().boardFilter->activeSelf()) << "the person's turn takes touches again";
  ASSERT_TRUE(Script("tap-legal\nwait-idle 30\n"));
  // The wait for idle includes the computer's answer, so one tap takes the count from 4 to 6.
  EXPECT_EQ(Turns(), 6);
}

TEST_F(DialogTest, OptionsSwitchedMidMatchTakeEffectAtOnce) {
  StartMatch("ai", 1, "player");
  ASSERT_TRUE(Script("wait-idle 30\n" + PlayMoves(4) +
                     "tap-object OptionButton\nwait-object OptionDialog 2\n"));
  game::BoardController* board = game::BoardController::Instance();
  // Counts the hint marks now in the engine; the comparison adds 1 for each object of that name.
  // It is a lambda so that the count is taken anew after each switch.
  auto marks = [&] {
    int n = 0;
    e().ForEachObject([&](platform::GameObject& o) { n += o.name() == "eff_mobility"; });
    return n;
  };
  // Hints: the marks of the legal moves appear and go at once.
  ASSERT_TRUE(Script("tap-object HintOn\nframes 1\n"));
  EXPECT_FALSE(game::Option().IsHintOff());
  EXPECT_GT(marks(), 0);
  ASSERT_TRUE(Script("tap-object HintOff\nframes 1\n"));
  EXPECT_EQ(marks(), 0);
  // Effects off: the help window slides out and its panel goes.
  game::TacticsHelpManager* help = game::TacticsHelpManager::Instance();
  // The window slides, so its state is read after half a second and not in the next frame as for
  // the hints.
  ASSERT_TRUE(Script("tap-object EffectOff\nseconds 0.5\n"));
  EXPECT_TRUE(game::Option().IsEffectOff());
  EXPECT_EQ(help->state(), game::TacticsHelpManager::State::HIDE);
  ASSERT_TRUE(Script("tap-object EffectOn\nseconds 0.5\n"));
  EXPECT_EQ(help->state(), game::TacticsHelpManager::State::ACTIVE);
  // Language: the dialog's own texts follow at once.
  ASSERT_TRUE(Script("tap-object LanguageOff\nframes 1\n"));
  EXPECT_FALSE(game::Option().IsLanguageJapanese());
  EXPECT_NE(e().Find("OptionTitleEn"), nullptr);
  // Looks for both titles, because the new language must replace the old one and not just join it.
  EXPECT_EQ(e().Find("OptionTitleJp"), nullptr);
  ASSERT_TRUE(Script("tap-object LanguageOn\nframes 1\n"));
  EXPECT_TRUE(game::Option().IsLanguageJapanese());
  EXPECT_NE(e().Find("OptionTitleJp"), nullptr);
  // Angle: the camera moves to the chosen view.
  const struct {
    const char* button;
    int angleNo;
    float cameraY;
  } angles[] = {{"Angle1", 1, 5.638156f}, {"Angle2", 2, 6.0f}, {"Angle0", 0, 4.914912f}};
  // The order 1, 2, 0 makes each later tap a change from the view before it, so a button that did
  // nothing would be noticed.
  for (const auto& a : angles) {
    ASSERT_TRUE(Script(std::string("tap-object ") + a.button + "\nframes 1\n"));
    EXPECT_EQ(game::Option().AngleNo(), a.angleNo);
    // Set on the camera under its rig, which only raises the board on the screen.
    EXPECT_NEAR(platform::Camera::Main()->object().localPosition.y, a.cameraY, 1e-3) << a.button;
  }
  ASSERT_TRUE(Script("tap-object BackButton\nframes 2\n" + PlayMoves(2)));
  EXPECT_GE(Turns(), 10) << "the match goes on after the options changed";
  EXPECT_NE(board, nullptr);
}

}  // namespace
}  // namespace reversi::testing_env

namespace reversi::testing_env {
namespace {

// Joins the names with single spaces in the engine's own order, as in "Game Option_Game Stop", so
// that one comparison checks which scenes are loaded and how they are ordered.
std::string SceneList(platform::Engine& e) {
  std::string names;
  for (const platform::Scene* s : e.loadedScenes()) names += (names.empty() ? "" : " ") + s->name();
  return names;
}

// The screen-stack layers of a scene's images and texts, lowest and highest.
std::pair<int, int> LayerRange(platform::Engine& e, const std::string& scene) {
  // The range starts inverted, so the first image or text sets both ends. A scene that has neither
  // returns it unchanged, with the lowest above the highest.
  std::pair<int, int> range{1 << 30, -(1 << 30)};
  e.ForEachObject([&](platform::GameObject& o) {
    // Takes in only what hangs under the scene's first root object. The scene must be loaded,
    // since its root list is read without a check.
    if (o.root() != e.GetScene(scene)->RootObjects().front()) return;
    if (!o.GetComponent<platform::Image>() && !o.GetComponent<platform::Text>()) return;
    range.first = std::min(range.first, e.StackLayer(o));
    range.second = std::max(range.second, e.StackLayer(o));
  });
  return range;
}

// The parameter is the name of the button to press in the pause dialog; each gets a match of its
// own because each one leads to a different screen.
class PauseOverOptions : public DialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PauseOverOptions, ThePauseDialogLiesOnTopAndEachOfItsButtonsWorks) {
  StartMatch("2p");
  // Both dialogs contain a BackButton and the game screen has a StopButton too, so the paths name
  // the scene to reach the intended one.
  ASSERT_TRUE(
      Script("wait-idle 30\ntap-object Game/OptionButton\nwait-scene Option_Game 2\nframes 5\n"
             "tap-object Option_Game/StopButton\nwait-scene Stop 2\nframes 5\n"));
  EXPECT_EQ(SceneList(e()), "Game Option_Game Stop");
  // The lowest layer of the pause dialog is compared with the highest of the option dialog, so
  // that no single piece of the lower one can show through between the pieces of the upper one.
  EXPECT_GT(LayerRange(e(), "Stop").first, LayerRange(e(), "Option_Game").second)
      << "the pause dialog is drawn over the whole option dialog";
  platform::GameObject* hint = platform::FindByPath(e(), "Option_Game/HintOn");
  ASSERT_NE(hint, nullptr);
  // Asks what a touch would hit at the centre of an option button that is now covered. Drawing on
  // top is not enough: the touch must go to the pause dialog as well.
  platform::GameObject* touched =
      platform::Input::HitTest(e(), hint->GetComponent<platform::TouchArea>()->ScreenCenter());
  ASSERT_NE(touched, nullptr);
  EXPECT_EQ(touched->scene()->name(), "Stop") << "and takes the touches over it";
  const std::string button = GetParam();
  ASSERT_TRUE(Script("tap-object Stop/" + button + "\nframes 3\n"));
  if (button == "BackButton") {
    EXPECT_EQ(SceneList(e()), "Game Option_Game") << "only the pause dialog goes";
    // The option dialog takes touches again.
    ASSERT_TRUE(Script("tap-object Option_Game/HintOn\nframes 1\n"));
    EXPECT_FALSE(game::Option().IsHintOff());
    // Closing the dialogs one after the other, top first, must lead back to the match alone.
    ASSERT_TRUE(Script("tap-object Option_Game/BackButton\nframes 3\nwait-idle 5\n"));
    EXPECT_EQ(SceneList(e()), "Game");
  } else if (button == "TitleButton") {
    ASSERT_TRUE(Script("wait-scene Title 5\nframes 2\n"));
    EXPECT_FALSE(Loaded("Game"));
  } else {
    // The remaining case is RetryButton. Unlike the title button of this dialog it shows an
    // advertisement first, which has to be closed before the new match loads.
    ASSERT_TRUE(Script(
        "wait-object HouseAd 5\nframes 30\ntap-object CloseAd\nwait-scene Game 5\nframes 2\n"));
    EXPECT_EQ(Turns(), 0) << "a new match";
    EXPECT_EQ(SceneList(e()), "Game");
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseOverOptions,
                         ::testing::Values("BackButton", "TitleButton", "RetryButton"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace reversi::testing_env

namespace reversi::testing_env {
namespace {

// One way of holding up the computer: which dialog is opened and how strong the computer is,
// because its move comes about differently at the two levels.
struct Holder {
  const char* button;  // on the game screen
  const char* scene;   // the dialog it opens
  int level;           // 1 chooses at once, 6 searches on the worker
};

class DialogHoldsTheMatch : public DialogTest, public ::testing::WithParamInterface<Holder> {};

TEST_P(DialogHoldsTheMatch, TheComputersMoveWaitsForTheDialogAndASecondOfStillnessAfterIt) {
  const Holder& h = GetParam();
  StartMatch("ai", h.level, "player");
  // One frame after the person's tap the turn has passed to the computer but its second of
  // stillness has not, so the dialog opens before the move can be played.
  ASSERT_TRUE(Script("wait-idle 30\ntap-legal\nframes 1\n"));
  ASSERT_EQ(GetMatch().turn, Turn::CPU);
  ASSERT_TRUE(
      Script(std::string("tap-object Game/") + h.button + "\nwait-scene " + h.scene + " 2\n"));
  // Four seconds are well beyond the second that the computer would wait without a dialog.
  EXPECT_FALSE(FramesUntil([&] { return Turns() == 2; }, 4)) << "no move behind the dialog";
  ASSERT_TRUE(Script(std::string("tap-object ") + h.scene + "/BackButton\nframes 2\n"));
  // The times below are counted from here, so the dialog must really be gone.
  ASSERT_FALSE(e().IsSceneLoaded(h.scene));
  // No move within 0.8 s and then one within a further 0.5 s places it between 0.8 and 1.3 s after
  // this point. A stillness counted on behind the dialog would have let the move through at once.
  EXPECT_FALSE(FramesUntil([&] { return Turns() == 2; }, 0.8))
      << "a second of stillness after the dialog";
  EXPECT_TRUE(FramesUntil([&] { return Turns() == 2; }, 0.5));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogHoldsTheMatch,
    ::testing::Values(Holder{"StopButton", "Stop", 1}, Holder{"OptionButton", "Option_Game", 1},
                      Holder{"StopButton", "Stop", 6}, Holder{"OptionButton", "Option_Game", 6}),
    [](const auto& info) {
      // Each scene occurs with two levels, and GoogleTest needs distinct names, so the level is
      // part of it, as in "StopLevel6".
      return std::string(info.param.scene) + "Level" + std::to_string(info.param.level);
    });

}  // namespace
}  // namespace reversi::testing_env

namespace reversi::testing_env {
namespace {

// Every text of the dialog's first drawn frame is in the options' language.
// A handler, picture, text key or theme name that a layout of the game
// names and that does not exist is a fault of the build.
TEST_F(DialogTest, TheDialogsBuildFromTheirLayoutsWithoutAFault) {
  // The panels of the game screen are built while the match starts, and their faults can be found
  // only in the log, so the log is searched first. The three dialogs are then built directly,
  // where the result carries its own errors.
  StartMatch("2p");
  for (const std::string& line : log.lines())  // the game screen's panels
    EXPECT_EQ(line.find("layout "), std::string::npos) << line;
  for (const char* file : {"result.json", "stop.json", "option_game.json"}) {
    layout::Built built = game::BuildGameLayout(e(), file);
    // The first error is read only when there is one, since front() of an empty list is undefined.
    EXPECT_TRUE(built.ok()) << file << ": " << (built.ok() ? "" : built.errors.front());
    ASSERT_NE(built.Root(), nullptr) << file;
    // Taken away at once so that the next dialog is not built beside it.
    built.Root()->Destroy();
  }
}

TEST_F(DialogTest, TheResultDialogsFirstFrameShowsOneLanguage) {
  StartMatch("2p");
  // There is no further wait after the dialog appears, because a text of the wrong language would
  // show only briefly before being hidden.
  ASSERT_TRUE(Script(TapSquares("f5 d6 c5 f4 e3 f6 g5 e6 e7") + "wait-object ResultDialog 10\n"));
  std::vector<std::string> japanese;
  e().ForEachObject([&](platform::GameObject& o) {
    if (o.root()->name() != "ResultDialog") return;
    auto* anim = o.GetComponent<platform::AnimationRoot>();
    // The length is tested first, as size() - 2 would wrap around for a name shorter than two
    // characters.
    const bool jp = o.name().size() > 2 && o.name().substr(o.name().size() - 2) == "Jp";
    // An object whose animation is marked hidden is not drawn and so does not count. The root is
    // called ResultDialog and cannot match the suffix, so whatever gets here has a parent.
    if (jp && !(anim && anim->hidden)) japanese.push_back(o.parent()->name() + "/" + o.name());
  });
  // The message is evaluated only when the expectation fails, that is when the list has an entry,
  // so front() is not reached on an empty list.
  EXPECT_TRUE(japanese.empty()) << japanese.front();
}

}  // namespace
}  // namespace reversi::testing_env

namespace reversi::testing_env {
namespace {

// The option dialog over the match says what the one over the title says
// (the text table), row by row in the same order, in both languages.
TEST_F(DialogTest, TheOptionDialogOverTheMatchHasTheTitlesWordingAndOrder) {
  std::ifstream in(std::string(REVERSI_ASSETS_DIR) + "/texts.json");
  const nlohmann::json wording = nlohmann::json::parse(in);
  // One entry for each row from top to bottom; the loop below relies on this order. Labels and
  // choices are given without their language suffix, which is added for each language.
  const struct {
    const char* label;  // the row's label object
    const char* key;
    std::vector<std::pair<const char*, const char*>> choices;  // object, key
  } rows[] = {
      {"BGMLabel", "option.bgm", {{"BGMOn", "option.on"}, {"BGMOff", "option.off"}}},
      {"SELabel", "option.se", {{"SEOn", "option.on"}, {"SEOff", "option.off"}}},
      {"EffectLabel", "option.effect", {{"EffectOn", "option.on"}, {"EffectOff", "option.off"}}},
      {"HintLabel", "option.hint", {{"HintOn", "option.on"}, {"HintOff", "option.off"}}},
      {"AngleLabel",
       "option.angle",
       {{"Angle0", "option.angle0"}, {"Angle1", "option.angle1"}, {"Angle2", "option.angle2"}}},
      {"LanguageLabel",
       "option.language",
       {{"LanguageOn", "option.japanese"}, {"LanguageOff", "option.english"}}},
  };
  for (const bool japanese : {true, false}) {
    SCOPED_TRACE(japanese ? "ja" : "en");
    // Set before the match starts, so that the screen and the dialog are built in this language
    // from the beginning.
    game::Option().SetIsLanguageJapanese(japanese);
    StartMatch("2p");
    ASSERT_TRUE(
        Script("wait-idle 30\ntap-object Game/OptionButton\nwait-scene Option_Game 2\nframes 2\n"));
    const std::string suffix = japanese ? "Jp" : "En";
    // Each key of the text table holds a list with Japanese at 0 and English at 1.
    const size_t language = japanese ? 0 : 1;
    // Gives back a text that names the path when nothing is found there, so a missing object shows
    // up as a readable mismatch.
    auto shows = [&](const std::string& path) {
      platform::GameObject* o = platform::FindByPath(e(), path);
      auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
      return t ? t->text : "(nothing at " + path + ")";
    };
    // Starts above any row, so the first one passes. Heights grow upwards, so each following row
    // must have a smaller y than the one before it.
    float above = 1e9f;
    for (const auto& row : rows) {
      const std::string label = std::string("Option_Game/") + row.label + suffix;
      EXPECT_EQ(shows(label), wording[row.key][language].get<std::string>());
      const float y = platform::FindByPath(e(), label)->position().y;
      EXPECT_LT(y, above) << row.label << " in the title's order";
      above = y;
      // The caption is a child of its choice, and it is the caption that carries the suffix: for
      // Japanese the path ends in "BGMOn/CaptionJp".
      for (const auto& [choice, key] : row.choices)
        EXPECT_EQ(shows(std::string("Option_Game/") + choice + "/Caption" + suffix),
                  wording[key][language].get<std::string>());
    }
    // Closes the dialog so that the second language starts its match without it.
    ASSERT_TRUE(Script("tap-object Option_Game/BackButton\nframes 3\n"));
  }
}

}  // namespace
}  // namespace reversi::testing_env

namespace reversi::testing_env {
namespace {

// A short match that ends with one colour wiped out, and what the result dialog must then show.
struct Ending {
  const char* name;
  const char* moves;  // between two people
  // Also tells whether the register button is expected, and with it which button is the lowest
  // one.
  bool registers;     // black (the first person) wins
  const char* note;   // why the counts differ from the board, if they do
};

class ResultDialog : public DialogTest, public ::testing::WithParamInterface<Ending> {
 protected:
  // Returns null when nothing is at the path, which the tests use to check that an object is
  // absent.
  platform::GameObject* Object(const char* path) { return platform::FindByPath(e(), path); }
};

TEST_P(ResultDialog, ExplainsCreditedSquaresLeavesNoGapAndStepsAsideForTheBoard) {
  const Ending& end = GetParam();
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares(end.moves) + "wait-object ResultDialog 10\nseconds 1\n"));
  ASSERT_NE(Object("Result/EmptiesEn"), nullptr);
  ASSERT_NE(Object("Result/BoardButton"), nullptr);
  auto* note = Object("Result/EmptiesEn")->GetComponent<platform::Text>();
  EXPECT_EQ(note->text, end.note);
  EXPECT_EQ(Object("Result/RegistButton") != nullptr, end.registers);
  // The lowest button sits at the panel's bottom, whatever is shown.
  platform::GameObject* panel = Object("Result/Panel");
  // The position is the panel's centre, so half its height below it is the lower edge.
  const float panelBottom =
      panel->position().y - panel->GetComponent<platform::Image>()->size.y / 2;
  // The register button lies lowest when it is there, otherwise the retry button does. Measuring
  // from whichever applies shows that the panel shrinks with its contents.
  const float buttonsBottom =
      Object(end.registers ? "Result/RegistButton" : "Result/RetryButton")->position().y - 32;
  EXPECT_LT(buttonsBottom - panelBottom, 30) << "no blank band under the buttons";
  EXPECT_GT(buttonsBottom - panelBottom, 5);
  // The final board: the dialog goes down and the dim off; a tap brings it back.
  platform::GameObject* dialog = Object("Result/ResultDialog");
  // The dialog is moved out of the way and not destroyed: the same object is looked at before and
  // after, and only its height and the dim's enabled flag change.
  ASSERT_TRUE(Script("tap-object Result/BoardButton\nframes 2\n"));
  EXPECT_LT(dialog->localPosition.y, -400);
  EXPECT_FALSE(Object("Result/Dim")->GetComponent<platform::Image>()->enabled);
  EXPECT_EQ(Object("Game/EndPanel"), nullptr) << "no band over the board";
  // A tap on the screen away from the button; it must put the dialog back at exactly height 0 and
  // restore the dim.
  ASSERT_TRUE(Script("tap 270 400\nframes 2\n"));
  EXPECT_EQ(dialog->localPosition.y, 0);
  EXPECT_TRUE(Object("Result/Dim")->GetComponent<platform::Image>()->enabled);
  // The first tap lowers the dialog and the second must find the button still within reach to
  // raise it again.
  ASSERT_TRUE(
      Script("tap-object Result/BoardButton\nframes 2\ntap-object Result/BoardButton\nframes 2\n"));
  EXPECT_EQ(dialog->localPosition.y, 0) << "the button brings it back too";
}

// From the dialog's first drawn frame only the winner's large icon and the
// loser's small one show, and the two people are named as on their panels.
TEST_P(ResultDialog, ShowsTheWinnersIconFromTheFirstFrameAndNamesThePeopleAsThePanelsDo) {
  const Ending& end = GetParam();
  const bool blackWins = end.registers;
  // Both languages run in one test; each round ends at the title, so the next match starts from
  // there.
  for (const bool japanese : {false, true}) {
    SCOPED_TRACE(japanese ? "ja" : "en");
    game::Option().SetIsLanguageJapanese(japanese);
    StartMatch("2p");
    ASSERT_TRUE(Script(TapSquares(end.moves) + "wait-object ResultDialog 10\n"));
    // Lists the icons shown in the fixed order of the loop. Comparing the whole text checks at
    // once that the right two are shown and the other two are not.
    auto icons = [&] {
      std::string shown;
      for (const std::string icon : {"IconLB", "IconLW", "IconSB", "IconSW"})
        if (Object(("Result/" + icon).c_str())
                ->GetComponent<game::SS6ControllerResult>()
                ->IsShown())
          shown += (shown.empty() ? "" : " ") + icon;
      return shown;
    };
    const std::string winners = blackWins ? "IconLB IconSW" : "IconLW IconSB";
    EXPECT_EQ(icons(), winners) << "the first drawn frame";
    EXPECT_FALSE(Object("Result/Draw")->GetComponent<game::SS6ControllerResult>()->IsShown());
    // Looked at again after a second, because the animations running in the meantime must not
    // bring out another icon.
    ASSERT_TRUE(Script("seconds 1\n"));
    EXPECT_EQ(icons(), winners);
    // Black is the first person, on the lower panel; white the second, above.
    const std::string first = Words(Object("Game/PlayerSide/Name"));
    const std::string second = Words(Object("Game/OpponentSide/Name"));
    EXPECT_EQ(first, japanese ? "あなた 1P" : "YOU 1P");
    EXPECT_EQ(second, japanese ? "あいて 2P" : "RIVAL 2P");
    // The winner's name is the first person's when black wins and the second's when white does;
    // the loser's is the other one.
    EXPECT_EQ(Words(Object("Result/NameWin")), blackWins ? first : second);
    EXPECT_EQ(Words(Object("Result/NameLos")), blackWins ? second : first);
    // Leaves through the title and its advertisement, so that no dialog of this round is left for
    // the next.
    ASSERT_TRUE(Script(
        "tap-object Result/TitleButton\nwait-object HouseAd 5\nframes 30\ntap-object CloseAd\n"
        "wait-scene Title 5\nframes 2\n"));
  }
}

// Both matches end long before the board is full. Black's nine moves and the four starting discs
// make 13, and the 51 empty squares bring the count to 64; white's ending has 14 discs and 50
// empty squares. One ending has the register button and the other does not, so both heights of the
// panel are covered.
INSTANTIATE_TEST_SUITE_P(Endings, ResultDialog,
                         ::testing::Values(Ending{"BlackWipesOut", "f5 d6 c5 f4 e3 f6 g5 e6 e7",
                                                  true, "64–0 (empty squares to the winner)"},
                                           Ending{"WhiteWipesOut", "c4 c5 d6 c7 c6 c3 d3 e3 b7 a8",
                                                  false, "64–0 (empty squares to the winner)"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reversi::testing_env
