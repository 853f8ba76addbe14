// The marks on the board late in a match: a stable disc's mark and a legal
// move's hint differ in colour and in shape, so that neither is read as the other.
#include <gtest/gtest.h>

#include <cmath>

#include "game_env.h"
#include "platform/render.h"

namespace reversi::testing_env {
namespace {

const platform::Mesh* MeshOf(platform::Engine& e, const char* name) {
  platform::GameObject* o = e.Find(name);
  auto* renderer = o ? o->GetComponent<platform::MeshRenderer>() : nullptr;
  return renderer ? renderer->mesh.get() : nullptr;
}

// Whether the mark's own centre is drawn (a filled shape, not a ring).
bool CoversItsCentre(const platform::Mesh& m) {
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const platform::Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                         c = m.positions[m.indices[i + 2]];
    auto side = [](platform::Vec3 p, platform::Vec3 q) {
      return p.x * q.z - p.z * q.x;
    };  // origin vs edge p->q
    const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

float Distance(platform::Color p, platform::Color q) {
  return std::sqrt((p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) +
                   (p.b - q.b) * (p.b - q.b));
}

TEST(BoardMarksShape, ARingDoesNotCoverItsCentre) {
  EXPECT_FALSE(
      CoversItsCentre(*platform::Mesh::Ring(0.07f, 0.095f, 32, platform::Color::Rgb(0xffffff))));
  EXPECT_TRUE(CoversItsCentre(*platform::Mesh::Quad({0.1f, 0.1f}, platform::Color::Rgb(0xffffff))));
}

using BoardMarks = GameScreenTest;

TEST_F(BoardMarks, StableDiscsAndLegalMovesAreMarkedUnlike) {
  game::Option().SetIsHintOff(false);
  StartMatch("2p");
  // Corners and edges taken: stable discs of both colours.
  ASSERT_TRUE(Script("wait-idle 30\n" + PlayMoves(40, 30)));
  const platform::Mesh* hint = MeshOf(e(), "Ring");
  ASSERT_NE(hint, nullptr) << "a legal move is marked";
  for (const char* name : {"FixBlack", "FixWhite"}) {
    SCOPED_TRACE(name);
    const platform::Mesh* stable = MeshOf(e(), name);
    ASSERT_NE(stable, nullptr) << "a stable disc is marked";
    EXPECT_TRUE(CoversItsCentre(*stable));
    EXPECT_FALSE(CoversItsCentre(*hint));
    EXPECT_GT(Distance(stable->colors.front(), hint->colors.front()), 0.5f);
  }
}

}  // namespace
}  // namespace reversi::testing_env
