// Before the terms are accepted, the device language is the options'
// language on every start path, also when the program starts straight into
// a scene.
#include <gtest/gtest.h>

#include <string>

#include "run_reversi.h"

namespace reversi::front_test {
namespace {

struct Path {
  const char* name;
  const char* args;
  const char* shown;  // an object shown only in the device's language
  bool japanese;
};

class StartLanguage : public ReversiRun, public ::testing::WithParamInterface<Path> {};

TEST_P(StartLanguage, TheDeviceLanguageReachesTheOptions) {
  const Path& p = GetParam();
  Outcome r = Play(std::string("frames 3\nexpect-option isLanguageJapanese ") +
                       (p.japanese ? "true" : "false") + "\nseconds 1.5\nwait-object " + p.shown +
                       " 0\nquit\n",
                   p.args);
  EXPECT_EQ(r.status, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StartLanguage,
    ::testing::Values(Path{"GameEn", "--lang en --scene Game --mode ai --level 1", "HelpTitleEn",
                           false},
                      Path{"GameJa", "--lang ja --scene Game --mode 2p", "HelpTitleJp", true},
                      Path{"TitleEn", "--lang en --scene Title", "CaptionEn", false},
                      Path{"SplashEn", "--lang en", "TitleText", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reversi::front_test
