// A fresh program for each test: an engine with its own data directory, the
// game's assets, the one-instance registrations forgotten and the stand-in
// clients' default behaviour; helpers to run frames and tap objects.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "holders/flg_retry.h"
#include "holders/option_holder.h"
#include "holders/point_holder.h"
#include "holders/record_holder.h"
#include "holders/result_holder.h"
#include "holders/save_holder.h"
#include "holders/setting_holder.h"
#include "online/ad_manager.h"
#include "online/network_manager.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/service_settings.h"
#include "services/sound_manager.h"

namespace reversi::testing_env {

// Gives each online test its own engine, data directory and cleared process-wide state, and steps
// the engine in fixed frames of 1/60 s. The ProgramTest constructor picks an empty directory,
// builds the engine on it and then forgets the old registrations; the destructor takes these down
// again. Tests create the managers they need through the helpers and move time on with Frames or
// the tap helpers.
inline constexpr double kDt = 1 / 60.0;

// These registrations are static and outlast a test, so one left out here would leak into the next
// test in the same process. It runs both before and after each test.
inline void ForgetProgramState() {
  online::NetworkManager::ResetInstance();
  online::AdManager::ResetInstance();
  online::AdManager::ForgetInitialized();
  services::ServiceIds::ForgetConfigured();
  // Back to the defaults, so a test has to set its behaviour in its own body, after the fixture is
  // built.
  services::CurrentBehaviour() = {};
  services::SoundManager::ResetInstance();
  services::SEBox::ResetInstance();
  holders::SaveHolder::ResetInstance();
  holders::OptionHolder::ResetInstance();
  holders::SettingHolder::ResetInstance();
  holders::RecordHolder::ResetInstance();
  holders::ResultHolder::ResetInstance();
  holders::PointHolder::ResetInstance();
  holders::FlgRetry::ResetInstance();
}

inline platform::EngineConfig TestConfig(const std::string& dataDir, platform::Language language) {
  platform::EngineConfig c;
  c.settings.dataDir = dataDir;
  c.settings.language = language;
  c.settings.assetsDir = REVERSI_ASSETS_DIR;
  return c;
}

class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(platform::Language language = platform::Language::English)
      : dataDir_(NewDataDir()),
        engine_(std::make_unique<platform::Engine>(TestConfig(dataDir_, language))) {
    ForgetProgramState();
  }
  ~ProgramTest() override {
    // The engine goes first, so whatever its objects do while being destroyed still finds the
    // registrations and the data directory.
    engine_.reset();
    ForgetProgramState();
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  platform::Engine& e() { return *engine_; }
  const std::string& dataDir() const { return dataDir_; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(kDt);
  }
  void Offline() { engine_->settings().reachability = platform::Reachability::NotReachable; }

  // Presses and releases the pointer on the centre of the object's touch area.
  void Tap(const std::string& objectName) {
    // A failed assertion returns from Tap only; the calling test carries on.
    platform::GameObject* o = engine_->Find(objectName);
    ASSERT_NE(o, nullptr) << objectName;
    auto* area = o->GetComponent<platform::TouchArea>();
    ASSERT_NE(area, nullptr) << objectName;
    TapScreen(area->ScreenCenter());
  }
  // Press and release each get a frame of their own, so components can see the pointer down and
  // then up. A tap therefore costs two frames.
  void TapScreen(platform::Vec2 p) {
    engine_->input().SetPointer(p, true);
    engine_->Step(kDt);
    engine_->input().SetPointer(p, false);
    engine_->Step(kDt);
  }
  bool Shown(const std::string& objectName) const { return engine_->Find(objectName) != nullptr; }

  // A scene object with the program's persistent managers, as the splash screen has them.
  online::NetworkManager* CreateNetworkManager() {
    return engine_->CreateObject("NetworkManager")->AddComponent<online::NetworkManager>();
  }
  online::AdManager* CreateAdManager() {
    return engine_->CreateObject("AdManager")->AddComponent<online::AdManager>();
  }
  services::SoundManager* CreateSoundManager() {
    return engine_->CreateObject("SoundManager")->AddComponent<services::SoundManager>();
  }

  // Declared ahead of the engine, so it is built first and destroyed last.
  platform::LogCapture log;

 private:
  static std::string NewDataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, which would make nested folders:
    // "All/SigninPaths" becomes "All_SigninPaths".
    for (char& c : name)
      if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() /
               ("reversi-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    return dir.string();
  }
  // Must stay above engine_, whose initialiser reads it.
  std::string dataDir_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace reversi::testing_env
