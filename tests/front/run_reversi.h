// Runs the `reversi` program headless on a script in a folder of its own, as
// a person's session would go, and reads the save files it left.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/save_manager.h"

namespace reversi::front_test {

// The last line "state: {...}" of a run's output (the `print-state` probe), or null.
inline nlohmann::json StateOf(const std::string& output) {
  const size_t at = output.rfind("state: {");
  if (at == std::string::npos) return nullptr;
  return nlohmann::json::parse(output.substr(at + 7, output.find('\n', at) - at - 7));
}

struct Outcome {
  int status = -1;
  std::string output;
  // Whether every line appears in the output in this order.
  ::testing::AssertionResult Logged(std::initializer_list<std::string> lines) const {
    size_t from = 0;
    for (const std::string& line : lines) {
      const size_t at = output.find(line, from);
      if (at == std::string::npos)
        return ::testing::AssertionFailure() << "\"" << line << "\" not logged (in order):\n"
                                             << output;
      from = at + line.size();
    }
    return ::testing::AssertionSuccess();
  }
};

class ReversiRun : public ::testing::Test {
 protected:
  ReversiRun() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("reversi-front-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "." +
            info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ReversiRun() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The program on `script` with `args` (a device language at least), data in dir/data.
  Outcome Play(const std::string& script, const std::string& args) {
    const std::filesystem::path file = dir_ / ("script" + std::to_string(++runs_) + ".txt");
    std::ofstream(file) << script;
    const std::string cmd = "cd '" + dir_.string() +
                            "' && '" REVERSI_BIN_DIR "/reversi' --headless --data-dir data " +
                            args + " --script '" + file.string() + "' 2>&1";
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
  }

  // The save files of the runs.
  data::SaveManager Files() const {
    return data::SaveManager((dir_ / "data").string(), [] { return false; });
  }
  bool Exists(const char* file) const { return std::filesystem::exists(Files().PathOf(file)); }

  std::filesystem::path dir_;

 private:
  int runs_ = 0;
};

// Script lines: from the start of the program through the terms to the
// title's buttons taking touches (the terms fade in for a second first).
inline const char* const kAcceptTerms =
    "wait-scene Terms 2\n"
    "seconds 1.1\n"
    "tap-object AcceptButton\n"
    "wait-scene Title 2\n"
    "wait-title-active 6\n";

}  // namespace reversi::front_test
