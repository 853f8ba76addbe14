// The world's kinds of the layout format (cameras, 3D objects, meshes):
// a layout builds the objects it describes, with the theme's names
// resolved; a fault is an error naming the file, the object and the fault;
// the game's board layout lies on the squares its controller places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game_env.h"
#include "layout/layout.h"
#include "layout/theme.h"
#include "layout/world.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/render.h"

namespace reversi::testing_env {
namespace {

using platform::Vec3;

// Gives the tests of the world kinds their fixture: the kinds are registered and Build wraps
// object text into a whole layout. The board test further down uses GameScreenTest instead,
// because it needs a running match.
class WorldLayoutTest : public ProgramTest {
 protected:
  // gtest constructs the fixture anew for each test, so within one process this registration is
  // repeated and has to tolerate that.
  WorldLayoutTest() { layout::RegisterWorldKinds(); }
  layout::Built Build(const std::string& objects) {
    // The argument is the inside of the "objects" array: one JSON object, or several with commas
    // between them, without the brackets. The name "world.json" labels the text, and the fault
    // test looks for it in the messages.
    return layout::BuildText(e(), "world.json", R"({"objects": [)" + objects + "]}");
  }
};

// The smallest and largest corner of a mesh.
std::pair<Vec3, Vec3> Extent(const platform::Mesh& m) {
  // Both corners start at the first vertex, so the mesh must have at least one; front() of an
  // empty vector is undefined.
  Vec3 lo = m.positions.front(), hi = lo;
  for (const Vec3& p : m.positions) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return {lo, hi};
}

// The tolerance is absolute and per axis, which suits the coordinates compared here, all of a few
// units at most.
bool Near(Vec3 a, Vec3 b) {
  return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f;
}

TEST_F(WorldLayoutTest, AWorldLayoutBuildsTheCamerasObjectsAndMeshesItDescribes) {
  // "Top" and "TopAgain" differ in order and lit alone, while "Other" differs from "TopAgain" in
  // its colour; the mesh sharing checks rest on these pairs. Theme names stand beside plain
  // values, even inside one position.
  layout::Built built = Build(R"(
    {"name": "Eye", "kind": "worldCamera", "main": true, "fieldOfView": 50, "background": "background"},
    {"name": "Flat", "kind": "worldCamera", "orthographic": true, "canvas": true, "orthographicSize": 300,
     "clear": false},
    {"name": "Table", "kind": "object3d", "position": [1, "board3d.stable.lift", -2], "rotation": [0, 90, 0],
     "scale": 2, "touch": [3, 4], "children": [
      {"name": "Top", "kind": "mesh", "shape": "box", "size": [1, 0.1, 3], "colour": "board3d.felt", "order": -1,
       "lit": false},
      {"name": "TopAgain", "kind": "mesh", "shape": "box", "size": [1, 0.1, 3], "colour": "board3d.felt"},
      {"name": "Other", "kind": "mesh", "shape": "box", "size": [1, 0.1, 3], "colour": "board3d.frame"},
      {"name": "Coin", "kind": "mesh", "shape": "cylinder", "radius": 0.5, "height": 0.2, "segments": 12,
       "top": "#ff0000", "bottom": "#0000ff", "colour": "#00ff00"},
      {"name": "Tile", "kind": "mesh", "shape": "quad", "size": [2, 1], "colour": "#ffffff"},
      {"name": "Hoop", "kind": "mesh", "shape": "ring", "inner": 0.2, "outer": 0.3, "colour": "#ffffff"}]})");
  // The streamed text is evaluated only when the assertion fails, so front() is not reached while
  // the error list is empty.
  ASSERT_TRUE(built.ok()) << built.errors.front();
  // Eye, Flat and Table; the six meshes are children of Table and do not count as top objects.
  ASSERT_EQ(built.top.size(), 3u);

  auto* eye = built.Get<platform::Camera>("Eye");
  ASSERT_NE(eye, nullptr);
  EXPECT_TRUE(eye->isMain);
  EXPECT_FALSE(eye->orthographic);
  EXPECT_FLOAT_EQ(eye->fieldOfView, 50);
  EXPECT_EQ(eye->background, *layout::Theme::Current().Colour("background"));
  // Eye gives no "clear", so this is the default; Flat turns it off explicitly.
  EXPECT_TRUE(eye->clearBackground);
  auto* flat = built.Get<platform::Camera>("Flat");
  ASSERT_NE(flat, nullptr);
  EXPECT_FALSE(flat->isMain);
  EXPECT_TRUE(flat->orthographic && flat->canvas);
  EXPECT_FLOAT_EQ(flat->orthographicSize, 300);
  EXPECT_FALSE(flat->clearBackground);

  platform::GameObject* table = built.Find("Table");
  EXPECT_TRUE(
      Near(table->localPosition, {1, *layout::Theme::Current().Number("board3d.stable.lift"), -2}));
  // A single number scales all three axes.
  EXPECT_TRUE(Near(table->localScale, {2, 2, 2}));
  // A quarter turn about y carries the z axis onto the x axis; abs() accepts either sign, so the
  // direction of the turn is not checked.
  EXPECT_NEAR(std::abs(table->forward().x), 1, 1e-5f) << "turned a quarter about y";
  auto* area = table->GetComponent<platform::TouchArea>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->space, platform::TouchArea::Space::World);
  // The area keeps the numbers as written, 3 by 4, although the object's scale is 2.
  EXPECT_EQ(area->size, (platform::Vec2{3, 4}));

  auto* top = built.Get<platform::MeshRenderer>("Top");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->object().parent(), table);
  EXPECT_EQ(top->order, -1);
  EXPECT_FALSE(top->lit);
  EXPECT_TRUE(built.Get<platform::MeshRenderer>("TopAgain")->lit);
  // Extent reads the mesh's own vertices, so Table's scale of 2 does not show: the box stays 1 by
  // 0.1 by 3.
  const auto [lo, hi] = Extent(*top->mesh);
  EXPECT_TRUE(Near(hi - lo, {1, 0.1f, 3})) << "x, y, z in that order";
  EXPECT_EQ(top->mesh->colors.front(), *layout::Theme::Current().Colour("board3d.felt"));
  // Compares the mesh handles, not their contents. The colour is stored in the mesh's vertices, so
  // another colour needs another mesh, while order and lit belong to the renderer and do not
  // prevent sharing.
  EXPECT_EQ(built.Get<platform::MeshRenderer>("TopAgain")->mesh, top->mesh) << "made once";
  EXPECT_NE(built.Get<platform::MeshRenderer>("Other")->mesh, top->mesh) << "another colour";

  const platform::Mesh& coin = *built.Get<platform::MeshRenderer>("Coin")->mesh;
  const auto [coinLo, coinHi] = Extent(coin);
  // Radius 0.5 gives a width of 1. Twelve segments put a rim vertex every 30 degrees, and 90 is a
  // multiple of 30, so the rim can reach the full radius on both x and z.
  EXPECT_TRUE(Near(coinHi - coinLo, {1, 0.2f, 1}));
  // Shows that the top, bottom and side colours all occur among the vertices, not which face
  // carries which.
  for (const char* c : {"#ff0000", "#0000ff", "#00ff00"})
    EXPECT_NE(std::find(coin.colors.begin(), coin.colors.end(), *layout::ParseHexColour(c)),
              coin.colors.end())
        << c;
  const auto [tileLo, tileHi] = Extent(*built.Get<platform::MeshRenderer>("Tile")->mesh);
  EXPECT_TRUE(Near(tileHi - tileLo, {2, 0, 1})) << "a quad lies in x-z";
  const auto [hoopLo, hoopHi] = Extent(*built.Get<platform::MeshRenderer>("Hoop")->mesh);
  // The outer radius 0.3 gives the width 0.6; the inner radius does not affect the extent.
  EXPECT_NEAR(hoopHi.x - hoopLo.x, 0.6f, 1e-4f);
}

// A template of a layout: each copy gets the children its object describes
// (here sparks of the file's own values), then the behaviour.
TEST_F(WorldLayoutTest, ATemplateOfALayoutGivesEachCopyItsChildrenThenItsBehaviour) {
  const std::string file = "templates.json";
  const std::string assets = e().settings().assetsDir;
  // The folder stays switched until both templates have been instantiated, so the test does not
  // depend on whether the file is read by TemplateOf or by Instantiate.
  e().settings().assetsDir = dataDir() + "/assets";  // a folder of the test's own
  std::filesystem::create_directories(e().settings().assetsDir + "/layouts");
  {
    // The enclosing block closes the stream, so the text is on disk before TemplateOf is called.
    std::ofstream out(e().settings().assetsDir + "/layouts/" + file);
    // "Other" comes first with a child of another name, so taking the first object instead of the
    // named one would be noticed. "spark" is a number this file defines itself, 0.25.
    out << R"({"values": {"numbers": {"spark": 0.25}}, "objects": [
      {"name": "Other", "children": [{"name": "Wrong"}]},
      {"name": "Sparks", "children": [
        {"name": "Emitter", "kind": "particles", "rotation": [90, 0, 0], "count": 7, "life": 0.5,
         "size": "spark", "from": "#ff0000", "to": ["#00ff00", 0], "cone": 10}]}]})";
  }
  int behaviours = 0;
  // The behaviour captures the counter by reference and runs once per copy, which makes two at the
  // end; making the template does not run it.
  const platform::Template sparks =
      layout::TemplateOf(e(), file, "Sparks", [&](platform::GameObject& o) {
        EXPECT_NE(o.FindChild("Emitter"), nullptr) << "the children come first";
        ++behaviours;
      });
  platform::LogCapture log;
  // An unknown name is logged and still yields a template that can be instantiated: its copy, made
  // near the end, is an object without children.
  const platform::Template missing = layout::TemplateOf(e(), file, "Nothing");
  EXPECT_TRUE(log.Contains("layout templates.json: no template \"Nothing\""));

  // The second copy shows that the first did not use up the template.
  for (int copy = 0; copy < 2; ++copy) {
    platform::GameObject* o = e().Instantiate(sparks, nullptr, {1, 0, 0}, {});
    EXPECT_EQ(o->name(), "Sparks(Clone)");
    ASSERT_EQ(o->children().size(), 1u);
    auto* p = o->FindChild("Emitter")->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->burstCount, 7);
    EXPECT_FLOAT_EQ(p->startLifetime, 0.5f);
    EXPECT_FLOAT_EQ(p->startSize, 0.25f);
    EXPECT_EQ(p->startColor, platform::Color::Rgb(0xff0000));
    // The pair [colour, alpha] sets the alpha to 0.
    EXPECT_EQ(p->endColor, platform::Color::Rgb(0x00ff00, 0));
    EXPECT_FLOAT_EQ(p->coneAngle, 10);
    // Compared with a default-constructed system, not a literal, so the check still holds when the
    // engine's default changes.
    EXPECT_FLOAT_EQ(p->duration, platform::ParticleSystem().duration) << "left to the engine";
  }
  EXPECT_EQ(behaviours, 2);
  // The one expected message, for the missing template, continues with "no template" after the
  // file name, so it does not match this search.
  EXPECT_FALSE(log.Contains("layout templates.json: object")) << "built without a fault";
  EXPECT_TRUE(e().Instantiate(missing, nullptr, {}, {})->children().empty());
  e().settings().assetsDir = assets;
}

// Each case: one object with one fault; the error names the file, the
// object and the fault, and the object is still built.
TEST_F(WorldLayoutTest, AFaultOfAWorldObjectIsAnErrorNamingTheFileAndTheObject) {
  struct Case {
    const char* object;
    const char* fault;
  };
  // Exactly one error is asserted per case, so the rest of each object has to be valid: the quad
  // has a proper size, for example, so that its colour is the only fault.
  const Case cases[] = {
      {R"({"name":"Ok","kind":"meshes","shape":"box","size":[1,1,1]})", "no kind \"meshes\""},
      {R"({"name":"Ok","kind":"mesh","shape":"sphere"})",
       "\"sphere\" is not box, cylinder, quad or ring"},
      {R"({"name":"Ok","kind":"mesh","shape":"box"})", "size: a box needs [x, y, z]"},
      {R"({"name":"Ok","kind":"mesh","shape":"quad","size":[1,1],"colour":"board3d.plaid"})",
       "no theme colour \"board3d.plaid\""},
      {R"({"name":"Ok","kind":"object3d","position":["board3d.nowhere",0,0]})",
       "position: no theme number \"board3d.nowhere\""},
      {R"({"name":"Ok","kind":"object3d","rotation":[0,90]})", "rotation: not [x, y, z]"},
      {R"({"name":"Ok","kind":"worldCamera","fieldOfView":"board3d.wide"})",
       "no theme number \"board3d.wide\""},
      {R"({"name":"Ok","kind":"worldCamera","main":"yes"})", "main: not true or false"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps a message of an earlier one from satisfying the log check.
    platform::LogCapture log;
    layout::Built built = Build(c.object);
    ASSERT_EQ(built.errors.size(), 1u) << c.object;
    EXPECT_NE(built.errors[0].find("world.json: object \"Ok\": "), std::string::npos)
        << built.errors[0];
    EXPECT_NE(built.errors[0].find(c.fault), std::string::npos) << built.errors[0];
    EXPECT_TRUE(log.Contains(c.fault)) << "logged: " << c.fault;
  }
}

// The grid lines of the board's layout bound the squares the controller
// places (at its boardScale), and the layouts and templates of the board
// build without a fault.
TEST_F(GameScreenTest, TheBoardsGridLinesBoundTheSquaresItsControllerPlaces) {
  // Opened before the match starts, so that faults logged while the board is built are caught too.
  platform::LogCapture log;
  StartMatch("2p");
  ASSERT_TRUE(Script(TapSquares("f5 d6")));  // the sparks and the wave of two moves too
  EXPECT_FALSE(log.Contains("layout ")) << "a fault in the game's layouts";
  EXPECT_FALSE(log.Contains("theme: ")) << "a theme name missing";
  const game::BoardController* board = game::BoardController::Instance();
  ASSERT_NE(board, nullptr);
  std::vector<float> columns, lines;
  for (platform::GameObject* child : board->object().children()) {
    if (child->name() == "Column") columns.push_back(child->localPosition.x);
    if (child->name() == "Line") lines.push_back(child->localPosition.z);
  }
  // Nine lines bound eight squares. The assertions also guard the indexes below, which run up to
  // 8.
  ASSERT_EQ(columns.size(), 9u);
  ASSERT_EQ(lines.size(), 9u);
  // Sorting makes neighbouring entries the two sides of one square, whatever the order of the
  // children.
  std::sort(columns.begin(), columns.end());
  std::sort(lines.begin(), lines.end());
  for (int i = 0; i < 8; ++i) {
    const Vec3 byColumn = board->SquareLocalPosition(0, i);
    EXPECT_NEAR(byColumn.x, (columns[i] + columns[i + 1]) / 2, 1e-5f) << "column " << i;
    EXPECT_NEAR(columns[i + 1] - columns[i], board->boardScale, 1e-5f);
    const Vec3 byRow = board->SquareLocalPosition(i, 0);
    // Rows run against z: row 0 lies between lines[7] and lines[8], the two largest, and row 7
    // between lines[0] and lines[1].
    EXPECT_NEAR(byRow.z, (lines[7 - i] + lines[8 - i]) / 2, 1e-5f) << "row " << i;
  }
  const auto [lo, hi] =
      Extent(*board->object().FindChild("Felt")->GetComponent<platform::MeshRenderer>()->mesh);
  EXPECT_NEAR(hi.x - lo.x, 8 * board->boardScale, 1e-5f) << "the felt spans the squares";
  EXPECT_NEAR(hi.z - lo.z, 8 * board->boardScale, 1e-5f);
}

}  // namespace
}  // namespace reversi::testing_env
