// The game screen in a fresh program, played as a person would: a match set
// up as the title screen would set it, scripts of taps run by the headless
// script driver, stand-in title and setting screens for the transitions,
// and helpers that read what the screen shows.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "../online/online_env.h"
#include "game/board_controller.h"
#include "game/board_touch.h"
#include "game/game_controller.h"
#include "game/game_scene.h"
#include "game/game_script.h"
#include "game/holders.h"
#include "game/tactics_help_manager.h"
#include "game/tactics_list_component.h"
#include "platform/anim2d.h"
#include "platform/backend.h"
#include "platform/script.h"
#include "services/animation_manager.h"

namespace reversi::testing_env {

// Runs the frames of a whole match quickly: a script line that repeats the
// person's part of a match (tap the first legal square, wait until the board
// is still) `moves` times.
inline std::string PlayMoves(int moves, double waitSeconds = 120) {
  std::string s;
  for (int i = 0; i < moves; ++i) s += "tap-legal\nwait-idle " + std::to_string(waitSeconds) + "\n";
  return s;
}

// Taps the squares of a move list such as "f5 d6", waiting for a still
// board before each.
inline std::string TapSquares(const std::string& moves) {
  std::istringstream in(moves);
  std::string s = "wait-idle 60\n";
  for (std::string square; in >> square;) s += "tap-square " + square + "\nwait-idle 60\n";
  return s;
}

// The words an object shows: the texts of its visible animations, depth first.
inline std::string Words(platform::GameObject* o) {
  if (!o || !o->activeInHierarchy()) return "";
  std::string words;
  if (auto* anim = o->GetComponent<platform::AnimationRoot>();
      anim && anim->visible() && anim->data)
    for (const auto& part : anim->data->parts)
      if (!part.text.empty()) words += (words.empty() ? "" : " ") + part.text;
  for (platform::GameObject* child : o->children()) {
    const std::string more = Words(child);
    if (!more.empty()) words += (words.empty() ? "" : " ") + more;
  }
  return words;
}

class GameScreenTest : public ProgramTest {
 protected:
  explicit GameScreenTest(platform::Language language = platform::Language::English)
      : ProgramTest(language) {
    platform::PrepareHeadlessEnvironment();
    game::RegisterGameScenes(e());
    game::RegisterGameScriptCommands();
    // Stand-ins of the title screen and its setting dialog, where the
    // retry and title buttons lead.
    e().RegisterScene("Title", [](platform::Engine& en) { en.CreateObject("TitleScreen"); });
    e().RegisterScene("Setting", [](platform::Engine& en) { en.CreateObject("SettingDialog"); });
    backend_ = std::make_unique<platform::HeadlessBackend>(e(), 540, 960);
    driver_ = std::make_unique<platform::ScriptDriver>(e(), *backend_);
  }
  ~GameScreenTest() override {
    driver_.reset();
    backend_.reset();
  }

  void StartMatch(const std::string& mode, int level = 1, const std::string& first = "player") {
    game::ApplyMatchOptions({mode, level, first});
    ASSERT_TRUE(e().LoadSceneNow("Game"));
  }

  // Runs script lines; a failing line fails the test with its message.
  bool Script(const std::string& text) {
    std::istringstream in(text);
    const int status = driver_->Run(in, "test");
    EXPECT_EQ(status, 0) << Logged();
    return status == 0;
  }

  std::string Logged() const {
    std::string all;
    for (const auto& line : log.lines()) all += line + "\n";
    return all;
  }

  game::GameController& Game() {
    game::GameController* g = game::GameController::Instance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  const Match& GetMatch() { return *Game().GetMatch(); }
  int Turns() { return Game().GetTurnCount(); }
  bool QueueStill() {
    auto* q = services::AnimationManager::Instance();
    return q && !q->IsAnimating() && !q->IsWaiting();
  }
  bool Loaded(const std::string& scene) {
    return e().IsSceneLoaded(scene) && !RootsOf(scene).empty();
  }
  std::vector<platform::GameObject*> RootsOf(const std::string& scene) {
    platform::Scene* s = e().GetScene(scene);
    std::vector<platform::GameObject*> live;
    if (s)
      for (auto* o : s->RootObjects())
        if (!o->destroyed()) live.push_back(o);
    return live;
  }
  // Runs frames until `pred` holds, at most `seconds` of frame time, the
  // computer's thinking not counted.
  bool FramesUntil(const std::function<bool()>& pred, double seconds) {
    return game::WaitUntil(*driver_, pred, seconds);
  }

  std::filesystem::path RecordsFile() const {
    return std::filesystem::path(dataDir()) / "storage" / "reversi.dat";
  }
  data::LevelRecord LevelRecord(int level) {
    return game::Records().data.records[static_cast<size_t>(level - 1)];
  }
  // The records as the file holds them.
  data::RecordsRecord RecordsOnDisk() { return holders::SaveHolder::Require().LoadRecordData(); }

  platform::ScriptDriver& driver() { return *driver_; }
  platform::HeadlessBackend& backend() { return *backend_; }
  // Another screen size, before a match starts.
  void UseScreen(int width, int height) {
    driver_.reset();
    backend_ = std::make_unique<platform::HeadlessBackend>(e(), width, height);
    driver_ = std::make_unique<platform::ScriptDriver>(e(), *backend_);
  }

 private:
  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::unique_ptr<platform::ScriptDriver> driver_;
};

}  // namespace reversi::testing_env
