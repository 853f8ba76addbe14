// The layout format: every layout file of the assets names texts that exist
// in both languages; a fault of a layout (a handler, picture, text key,
// theme name, kind or behaviour that does not exist) is an error at load
// naming the file and the object; a dialog made of one layout, its texts and
// its behaviour works over its screen; the kit's button row and choice pills
// place and switch as their dialogs need.
#include "layout/layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "layout/theme.h"
#include "screens/layout_components.h"
#include "screens/scene_unload.h"
#include "screens/ss6_toggle.h"
#include "screens/widgets.h"
#include "services/texts.h"
#include "widget_env.h"

namespace reversi {
namespace {

namespace fs = std::filesystem;
using testing_env::ProgramTest;

// A file that cannot be opened gives an empty string, which the search for "objects" in the test
// below then catches.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Layouts, EveryTextKeyOfEveryLayoutExistsInBothLanguages) {
  int files = 0, keys = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(REVERSI_ASSETS_DIR) / "layouts")) {
    // The theme lies in the same folder but holds colours, numbers and styles instead of objects.
    if (entry.path().extension() != ".json" || entry.path().filename() == "theme.json") continue;
    ++files;
    const std::string text = Read(entry.path());
    ASSERT_NE(text.find("\"objects\""), std::string::npos) << entry.path();
    for (const std::string& key : layout::TextKeysOf(text)) {
      ++keys;
      EXPECT_TRUE(services::HasText(key)) << entry.path().filename() << ": " << key;
      EXPECT_FALSE(services::Texts(key).jp.empty()) << key;
      EXPECT_FALSE(services::Texts(key).en.empty()) << key;
    }
  }
  // Lower bounds keep the test from passing when the folder is nearly empty or no keys are found.
  EXPECT_GE(files, 2);
  EXPECT_GE(keys, 4);
}

TEST(Layouts, TheThemeReadsItsNamesAndRejectsABadColour) {
  std::string error;
  const layout::Theme t = layout::Theme::Parse(
      R"({"colours":{"gold":"#f2c14e","dim":"#00000080"},"numbers":{"gap":12},"styles":{"h":{"fontSize":32}}})",
      &error);
  EXPECT_EQ(error, "");
  // Six digits give an opaque colour. Eight add the alpha at the end: 80 is 128 of 255 for "dim".
  EXPECT_EQ(t.Colour("gold"), platform::Color::Rgb(0xf2c14e));
  EXPECT_EQ(t.Colour("dim"), platform::Color::Rgb(0, 128 / 255.0f));
  EXPECT_EQ(t.Number("gap"), 12.0f);
  EXPECT_EQ(t.Style("h")->size, 32.0f);
  // An unknown name gives no colour, which leaves the caller to report it.
  EXPECT_FALSE(t.Colour("silver"));
  // The colour lacks its # sign, and the error has to name the entry it belongs to.
  layout::Theme::Parse(R"({"colours":{"gold":"f2c14e"}})", &error);
  EXPECT_NE(error.find("gold"), std::string::npos) << error;
}

class LayoutTest : public ProgramTest {
 protected:
  // Layouts refer to behaviours such as SceneUnload by name, so these must be registered before a
  // layout is built.
  LayoutTest() { screens::RegisterKitComponents(); }
};

// Each case: one object with one fault; the error names the file, the
// object and the fault.
TEST_F(LayoutTest, AFaultOfALayoutIsAnErrorNamingTheFileAndTheObject) {
  struct Case {
    const char* object;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"name":"Ok","kind":"button","size":[10,10],"text":"common.ok","handler":"OnNothing"})",
       "no handler \"OnNothing\""},
      {R"({"name":"Ok","kind":"picture","picture":"front/no_such.json"})",
       "no picture \"front/no_such.json\""},
      {R"({"name":"Ok","kind":"text","text":"common.no_such"})", "no text \"common.no_such\""},
      {R"({"name":"Ok","kind":"rect","size":[10,10],"colour":"silver"})",
       "no theme colour \"silver\""},
      {R"({"name":"Ok","kind":"rect","size":["wide",10],"colour":"gold"})",
       "no theme number \"wide\""},
      {R"({"name":"Ok","kind":"text","text":"common.ok","style":"huge"})",
       "no theme style \"huge\""},
      {R"({"name":"Ok","kind":"rect","size":[10,10],"colour":"#12345"})", "is not #rrggbb"},
      {R"({"name":"Ok","kind":"spinner"})", "no kind \"spinner\""},
      {R"({"name":"Ok","components":["Wobble"]})", "no component \"Wobble\""},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so that a message logged by an earlier case cannot satisfy
    // the check.
    platform::LogCapture log;
    layout::Built built =
        layout::BuildText(e(), "broken.json", std::string(R"({"objects":[)") + c.object + "]}");
    // Exactly one error: the fault is reported once and draws no further errors after it. ASSERT
    // stops here because the lines below read errors[0].
    ASSERT_EQ(built.errors.size(), 1u) << c.object;
    EXPECT_NE(built.errors[0].find("broken.json: object \"Ok\": "), std::string::npos)
        << built.errors[0];
    EXPECT_NE(built.errors[0].find(c.fault), std::string::npos) << built.errors[0];
    EXPECT_TRUE(log.Contains(c.fault)) << "logged: " << c.fault;
  }
  // Text that is cut off and a file that is not there have no object to name, but they too come
  // back as a failed build.
  EXPECT_FALSE(layout::BuildText(e(), "broken.json", "{\"objects\": [").ok());
  EXPECT_FALSE(layout::Build(e(), "no_such_layout.json").ok());
}

// The example of docs/engine.md, "Adding a dialog": its layout, its texts
// (common.ok, connection.title) and its behaviour (the OK handler).
constexpr const char* kExampleDialog = R"({"objects": [
  {"name": "ExampleDialog", "kind": "frame", "size": [400, 260], "components": ["SceneUnload"], "children": [
    {"name": "Heading", "kind": "text", "at": [0, 70], "text": "connection.title", "style": "heading",
     "order": "order.caption"},
    {"name": "OkButton", "kind": "button", "at": [0, -60], "size": [200, 80], "text": "common.ok",
     "colour": "panel.edge", "order": "order.widget", "handler": "OnOk"}
  ]}
]})";

TEST_F(LayoutTest, AnExampleDialogOfOneLayoutTakesTheTouchesOverItsScreenUntilItGoes) {
  constexpr const char* EXAMPLE = "Example";
  // Counts the touches that get through to the screen below, before and after the dialog goes.
  int screenTaps = 0;
  e().RegisterScene("Screen", [&](platform::Engine& en) {
    // The button sits at the centre, under the 400 by 260 frame of the dialog. The dialog's own OK
    // button is centred 60 lower, so a touch at the centre meets the frame.
    platform::GameObject* b =
        platform::CreateButton(en, "ScreenButton", nullptr, {0, 0}, {200, 80}, "", {});
    b->GetComponent<platform::TouchArea>()->order = 500;
    b->GetComponent<platform::Button>()->onClick.AddListener([&] { ++screenTaps; });
  });
  // Declared outside the scene function, which runs when the scene is loaded, so that the errors
  // can be checked afterwards.
  std::vector<std::string> errors;
  e().RegisterScene(EXAMPLE, [&](platform::Engine& en) {
    layout::BuildOptions options;
    options.japanese = false;
    // The handler receives the button that was touched. SceneUnload sits on the dialog's outermost
    // object, so it is reached through the root.
    options.handlers["OnOk"] = [](platform::GameObject& ok) {
      ok.root()->GetComponent<screens::SceneUnload>()->Unload();
    };
    errors = layout::BuildText(en, "example.json", kExampleDialog, options).errors;
  });
  ASSERT_TRUE(e().LoadSceneNow("Screen"));
  // Additive keeps the screen loaded under the dialog. Unlike LoadSceneNow, this load needs the
  // frame that follows.
  e().LoadScene(EXAMPLE, platform::LoadMode::Additive);
  Frames(1);
  ASSERT_TRUE(e().IsSceneLoaded(EXAMPLE));
  // The message is evaluated when the check fails, so errors[0] is not read while the list is
  // empty.
  EXPECT_TRUE(errors.empty()) << errors[0];
  // The caption is a child of the button, and it reads OK because the options chose English.
  EXPECT_EQ(e().Find("OkButton")->FindChild("Caption")->GetComponent<platform::Text>()->text, "OK");
  EXPECT_EQ(e().Find("Heading")->GetComponent<platform::Text>()->style.size, 32);
  Tap("ScreenButton");
  EXPECT_EQ(screenTaps, 0) << "the dialog on top takes the touch";
  Tap("OkButton");
  Frames(2);
  EXPECT_FALSE(e().IsSceneLoaded(EXAMPLE)) << "its OK button unloaded it";
  // The same touch as before the dialog closed now reaches the screen, so no part of the dialog is
  // left to take it.
  Tap("ScreenButton");
  EXPECT_EQ(screenTaps, 1);
}

// Each case: the row's fields and its buttons' fields; the buttons' centres
// follow from their sizes, the gap and the row's place.
TEST_F(LayoutTest, AButtonRowLaysItsButtonsOutAtItsGapCentredOnItsPlace) {
  struct Case {
    const char* row;
    std::vector<const char*> buttons;
    std::vector<platform::Vec2> centres;
  };
  // The buttons and gaps are added up and the sum is centred on the row. In the first case 180 +
  // 30 + 180 = 390, so the row begins at -195 and the first centre lies at -195 + 90 = -105. In
  // the fourth, 100 + 10 + 50 + 10 + 100 = 270 around x = 10 begins at -125, which gives -75, 10
  // and 95.
  const Case cases[] = {
      {R"("at": [0, -330], "gap": 30)",
       {R"("size": [180, 72])", R"("size": [180, 72])"},
       {{-105, -330}, {105, -330}}},
      {R"("at": [0, -185])",  // the theme's row.gap
       {R"("size": [200, 64])", R"("size": [200, 64])"},
       {{-110, -185}, {110, -185}}},
      {R"("at": [0, -307], "vertical": true, "gap": 18)",
       {R"("size": [300, 84])", R"("size": [180, 72])"},
       {{0, -262}, {0, -358}}},
      {R"("at": [10, 0], "gap": 10)",
       {R"("size": [100, 40])", R"("size": [50, 40])", R"("size": [100, 40])"},
       {{-75, 0}, {10, 0}, {95, 0}}},
      {R"("at": [0, 5])", {R"("size": [120, 40], "at": [30, 12])"}, {{0, 17}}},  // across: its own
  };
  for (const Case& c : cases) {
    std::string buttons;
    // Buttons are named B0, B1 and so on, the names by which they are found again below. Each one
    // names a handler, so OnTap must be supplied even though nothing is tapped.
    for (size_t i = 0; i < c.buttons.size(); ++i)
      buttons += std::string(i ? "," : "") + R"({"name": "B)" + std::to_string(i) +
                 R"(", "kind": "button", "label": "", "handler": "OnTap", )" + c.buttons[i] + "}";
    const std::string json = std::string(R"({"objects": [{"name": "Row", "kind": "buttonRow", )") +
                             c.row + R"(, "children": [)" + buttons + "]}]}";
    layout::BuildOptions options;
    options.handlers["OnTap"] = [](platform::GameObject&) {};
    layout::Built built = layout::BuildText(e(), "row.json", json, options);
    ASSERT_TRUE(built.ok()) << built.errors[0];
    for (size_t i = 0; i < c.centres.size(); ++i) {
      const platform::Vec3 at = built.Find("B" + std::to_string(i))->position();
      EXPECT_EQ(at.x, c.centres[i].x) << c.row << " button " << i;
      // A vertical row runs from the top down: 84 + 18 + 72 = 174 around -307 begins at -220, so
      // the centres are -262 and -358. In the last case the button's own y is added, 5 + 12 = 17,
      // while its x of 30 is ignored because the row sets that direction.
      EXPECT_EQ(at.y, c.centres[i].y) << c.row << " button " << i;
    }
    // The row is removed and a frame run before the next case builds objects with the same names.
    built.Root()->Destroy();
    Frames(1);
  }
}

// Three sibling toggles marked as a group, 100 apart and 92 wide, so that a touch on one cannot
// land on its neighbour.
constexpr const char* kPills = R"({"objects": [{"name": "Row", "children": [
  {"name": "A", "kind": "toggle", "picture": "toggle_choice.json", "at": [-100, 0], "size": [92, 52], "group": true},
  {"name": "B", "kind": "toggle", "picture": "toggle_choice.json", "at": [0, 0], "size": [92, 52], "group": true},
  {"name": "C", "kind": "toggle", "picture": "toggle_choice.json", "at": [100, 0], "size": [92, 52], "group": true}
]}]})";

// The choice pills of both option dialogs: of one group exactly one is on,
// the chosen one takes no touch, and each picture shows its toggle's state.
TEST_F(LayoutTest, OfAGroupOfPillsExactlyOneIsOnAndTheChosenTakesNoTouch) {
  layout::Built built = layout::BuildText(e(), "pills.json", kPills);
  ASSERT_TRUE(built.ok()) << built.errors[0];
  Frames(1);
  const auto toggle = [&](const char* name) { return built.Get<platform::Toggle>(name); };
  // Compares three states that have to agree for each pill: the toggle, the picture that shows it,
  // and whether it takes touches. The last is the opposite of the other two.
  const auto expectShown = [&](const char* on, const char* when) {
    for (const char* name : {"A", "B", "C"}) {
      // The left side is made a string so that the text is compared and not the addresses of two
      // literals.
      const bool chosen = std::string(name) == on;
      EXPECT_EQ(toggle(name)->isOn(), chosen) << name << " " << when;
      EXPECT_EQ(built.Get<screens::SS6Toggle>(name)->isOn, chosen) << name << "'s picture " << when;
      EXPECT_EQ(toggle(name)->interactable, !chosen) << name << " " << when;
    }
  };
  toggle("A")->SetIsOn(true);
  expectShown("A", "once set");
  Tap("B");
  expectShown("B", "after a touch on B");
  // If the chosen pill still took touches, this one could switch it off and leave the group with
  // none on.
  Tap("B");
  expectShown("B", "after a second touch on B");
  // Shown at rest (a dialog's first frame): no animation plays.
  toggle("B")->SetIsOnWithoutNotify(false);
  // B was switched off first, so two pills are not on together. ShowPillAtRest is then called for
  // all three, since the one that went off needs its picture and touch state set as much as the
  // one that came on.
  toggle("C")->SetIsOnWithoutNotify(true);
  for (const char* name : {"A", "B", "C"}) screens::ShowPillAtRest(*toggle(name));
  expectShown("C", "at rest");
  auto* picture = built.Find("C")->FindChild("Picture")->GetComponent<platform::AnimationRoot>();
  // The picture holds the animation of the on state without playing it, so the choice is visible
  // at once and nothing moves when the dialog opens.
  EXPECT_EQ(picture->animation(), screens::SS6Toggle::ON_T);
  EXPECT_FALSE(picture->isPlaying());
}

}  // namespace
}  // namespace reversi
