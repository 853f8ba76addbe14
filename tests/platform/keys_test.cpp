// Key names as scripts and tools write them, and the key path of the input:
// listeners first, in order, then the frame's components.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace platform {
namespace {

// Checks how key text becomes a KeyEvent and back, then how pressed keys and wheel turns reach the
// program. A table pairs texts with the expected name and modifiers, and further tests cover
// errors and matching. In the path tests a pressed key is offered to the listeners in the order
// they were added, and a key that none of them takes shows up in the components' Update for one
// frame.
struct KeyCase {
  const char* text;
  const char* name;
  bool ctrl, shift, alt;
};

class KeyParse : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyParse, ReadsSdlNamesAndModifiersInAnyCase) {
  const KeyCase& c = GetParam();
  std::string error;
  const std::optional<KeyEvent> k = KeyEvent::Parse(c.text, &error);
  ASSERT_TRUE(k) << error;
  EXPECT_EQ(k->name, c.name);
  EXPECT_EQ(k->ctrl, c.ctrl);
  EXPECT_EQ(k->shift, c.shift);
  EXPECT_EQ(k->alt, c.alt);
  // The written form reads back as the same key.
  EXPECT_EQ(KeyEvent::Parse(k->ToString(), nullptr), k);
}

// Names come back in their standard case whatever was typed. In "ctrl++" the first plus separates
// and the second is the key itself.
INSTANTIATE_TEST_SUITE_P(Keys, KeyParse,
                         ::testing::Values(KeyCase{"F1", "F1", false, false, false},
                                           KeyCase{"f12", "F12", false, false, false},
                                           KeyCase{"Return", "Return", false, false, false},
                                           KeyCase{"Escape", "Escape", false, false, false},
                                           KeyCase{"PageUp", "PageUp", false, false, false},
                                           KeyCase{"pagedown", "PageDown", false, false, false},
                                           KeyCase{"d", "D", false, false, false},
                                           KeyCase{"ctrl+shift+D", "D", true, true, false},
                                           KeyCase{"Shift+Ctrl+d", "D", true, true, false},
                                           KeyCase{"alt+Return", "Return", false, false, true},
                                           KeyCase{"ctrl++", "+", true, false, false}));

TEST(KeyParseErrors, NameTheUnknownPart) {
  struct Bad {
    const char* text;
    const char* message;
  };
  // A text ending in a single plus has no key after it, so "ctrl+" is reported whole as an unknown
  // key.
  for (const Bad& b :
       {Bad{"F99", "unknown key \"F99\""}, Bad{"super+D", "unknown modifier \"super\""},
        Bad{"", "unknown key \"\""}, Bad{"ctrl+", "unknown key \"ctrl+\""}}) {
    std::string error;
    EXPECT_FALSE(KeyEvent::Parse(b.text, &error)) << b.text;
    EXPECT_NE(error.find(b.message), std::string::npos) << b.text << ": " << error;
  }
}

TEST(KeyMatch, ModifiersMustBeExactlyThose) {
  const KeyEvent plain = *KeyEvent::Parse("D", nullptr);
  const KeyEvent combo = *KeyEvent::Parse("ctrl+shift+D", nullptr);
  // Is ignores letter case, but a missing modifier fails as much as an extra one.
  EXPECT_TRUE(combo.Is("ctrl+shift+d"));
  EXPECT_FALSE(plain.Is("ctrl+shift+D"));
  EXPECT_FALSE(combo.Is("D"));
  EXPECT_FALSE(combo.Is("ctrl+D"));
}

class Recorder : public Component {
 public:
  std::vector<std::string> seen;
  void Update() override {
    // The list holds the current frame's keys only, so it is copied as text during Update.
    for (const KeyEvent& k : engine().input().keys()) seen.push_back(k.ToString());
  }
};

TEST(KeyPath, ListenersTakeKeysBeforeTheFrameAndAKeyIsSeenInOneFrameOnly) {
  Engine e;
  auto* rec = e.CreateObject("Recorder")->AddComponent<Recorder>();
  std::vector<std::string> first, second;
  e.input().AddKeyListener([&](const KeyEvent& k) {
    first.push_back(k.name);
    // Returning true takes the key: F1 reaches neither the second listener nor the component,
    // while Return passes through to both.
    return k.name == "F1";  // takes F1 only
  });
  // The id is kept for removing this listener later; the first one stays to the end.
  const int id = e.input().AddKeyListener([&](const KeyEvent& k) {
    second.push_back(k.name);
    return false;
  });
  e.Step(1.0 / 60);  // Start
  e.input().PressKey(*KeyEvent::Parse("F1", nullptr));
  e.input().PressKey(*KeyEvent::Parse("ctrl+Return", nullptr));
  e.Step(1.0 / 60);
  EXPECT_EQ(first, (std::vector<std::string>{"F1", "Return"}));
  EXPECT_EQ(second, std::vector<std::string>{"Return"});
  EXPECT_EQ(rec->seen, std::vector<std::string>{"ctrl+Return"});
  e.input().RemoveKeyListener(id);
  // Reset must not drop the listeners: the first still hears Escape, while the second, removed by
  // its id, stays at one entry.
  e.input().Reset();  // keeps the listeners
  e.input().PressKey(*KeyEvent::Parse("Escape", nullptr));
  e.Step(1.0 / 60);
  // A second step with no new key shows that Escape is not delivered twice.
  e.Step(1.0 / 60);
  EXPECT_EQ(first.back(), "Escape");
  EXPECT_EQ(second.size(), 1u);
  EXPECT_EQ(rec->seen, (std::vector<std::string>{"ctrl+Return", "Escape"}));
}

TEST(KeyPath, TheWheelCountsForTheNextFrameOnly) {
  Engine e;
  e.input().AddWheel(1);
  // Turns before a step add up, 1 + 2 = 3, and the step after that starts from 0 again.
  e.input().AddWheel(2);
  e.Step(1.0 / 60);
  EXPECT_EQ(e.input().wheel(), 3);
  e.Step(1.0 / 60);
  EXPECT_EQ(e.input().wheel(), 0);
}

}  // namespace
}  // namespace platform
