// The keyboard in the dialogs over the title: Escape presses BACK, Tab
// moves the focus in reading order and Enter presses the focused control.
#include <gtest/gtest.h>

#include "run_reversi.h"

namespace reversi::front_test {
namespace {

class DialogKeys : public ReversiRun {};

TEST_F(DialogKeys, EscapeClosesTheSettingDialogAndTabEnterSwitchAnOption) {
  const Outcome r = Play(std::string(kAcceptTerms) +
                             "tap-object VsAIButton\nwait-scene Setting 1\nseconds 0.5\n"
                             "key Escape\nseconds 1\nexpect-no-scene Setting\n"
                             "tap-object OptionButton\nwait-scene Option_Title 1\nseconds 0.5\n"
                             "expect-option isBGMOff false\n"
                             // MUSIC ON, then MUSIC OFF: the second control in reading order
                             "key Tab\nkey Tab\nkey Return\nframes 2\nexpect-option isBGMOff true\n"
                             "key Escape\nseconds 1\nexpect-no-scene Option_Title\nclose\n",
                         "--lang en");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Files().LoadOptionData().isBGMOff)
      << "kept as after a touch (saved when the window closes)";
}

}  // namespace
}  // namespace reversi::front_test
