// The viewing-angle table, the narrow-screen camera rule, and hit-testing the
// 64 board squares through the main camera at the three angles.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "services/angle.h"

using namespace platform;
using namespace services;

namespace {

TEST(Angle, TableOfCameraAndBoardPositions) {
  struct Row {
    float angle;
    Vec3 camera;
    float tilt;
    Vec3 board;
  };
  // The camera stays 6 units from the origin, at y = 6 cos(angle) and z = -6 sin(angle), and its
  // tilt is 90 minus the angle. For 35 degrees this gives 4.914912, -3.441459 and 55.
  const Row rows[] = {{35, {0, 4.914912f, -3.441459f}, 55, {0, 0.100442f, 0.143446f}},
                      {20, {0, 5.638156f, -2.052121f}, 70, {0, 0.022944f, 0.063038f}},
                      {0, {0, 6, 0}, 90, {0, 0, -0.15f}}};
  for (const Row& r : rows) {
    // The manager is a single shared instance, so the one left by the previous row's engine must
    // be dropped before a new engine is built.
    AngleManager::ResetInstance();
    Engine e;
    GameObject* cam = e.CreateObject("Main Camera");
    auto* am = cam->AddComponent<AngleManager>();
    // The board is created after the manager has been added, so the manager cannot depend on
    // finding it at that moment.
    GameObject* board = e.CreateObject("Board");
    am->ChangeAngle(r.angle);
    EXPECT_NEAR(cam->localPosition.y, r.camera.y, 1e-5) << r.angle;
    EXPECT_NEAR(cam->localPosition.z, r.camera.z, 1e-5) << r.angle;
    EXPECT_NEAR(cam->localPosition.x, 0, 1e-6);
    Vec3 eu = cam->localEulerAngles();
    EXPECT_NEAR(eu.x, r.tilt, 1e-3) << r.angle;
    EXPECT_NEAR(eu.y, 0, 1e-3);
    EXPECT_NEAR(eu.z, 0, 1e-3);
    EXPECT_NEAR(board->localPosition.y, r.board.y, 1e-6) << r.angle;
    EXPECT_NEAR(board->localPosition.z, r.board.z, 1e-6) << r.angle;
  }
}

TEST(CameraView, NarrowScreenRule) {
  // The factor 1.125 is 0.5625 / 0.5, the limiting aspect over the actual one. It scales the
  // tangent of the full angle, not of half of it: 1.125 * tan(60) is about 1.949, whose arctangent
  // is about 62.8 degrees.
  EXPECT_NEAR(CameraViewSetting::AdjustedFieldOfView(60, 0.5f), 62.8, 0.05);
  EXPECT_NEAR(CameraViewSetting::AdjustedFieldOfView(60, 0.5f),
              std::atan(1.125 * std::tan(60 * M_PI / 180)) * 180 / M_PI, 1e-4);
  EXPECT_EQ(CameraViewSetting::AdjustedFieldOfView(60, 0.5625f), 60);
  EXPECT_EQ(CameraViewSetting::AdjustedFieldOfView(60, 0.75f), 60);
  // The orthographic size grows by the same factor, so a width of 480 turns 480 into 540. The
  // other two screens are at or above the limit and keep both values.
  for (auto [w, h, fov, size] : {std::tuple{480.f, 960.f, 62.8f, 540.f},
                                 {540.f, 960.f, 60.f, 480.f},
                                 {720.f, 960.f, 60.f, 480.f}}) {
    EngineConfig cfg;
    cfg.screenSize = {w, h};
    Engine e(cfg);
    GameObject* p = e.CreateObject("Main Camera");
    auto* cam = p->AddComponent<Camera>();
    cam->fieldOfView = 60;
    p->AddComponent<CameraViewSetting>()->perspective = true;
    GameObject* o = e.CreateObject("SSCamera");
    auto* ortho = o->AddComponent<Camera>();
    ortho->orthographic = true;
    ortho->orthographicSize = 480;
    o->AddComponent<CameraViewSetting>()->perspective = false;
    EXPECT_EQ(cam->fieldOfView, 60);  // changed on the first frame
    e.Step(1 / 60.0);
    EXPECT_NEAR(cam->fieldOfView, fov, 0.05) << w;
    EXPECT_NEAR(ortho->orthographicSize, size, 1e-3) << w;
    // A second application would start from 62.8 and widen the view to about 65.5 degrees, far
    // outside the tolerance.
    e.Step(1 / 60.0);
    EXPECT_NEAR(cam->fieldOfView, fov, 0.05) << "applied once";
  }
}

// The parameters are the viewing angle in degrees and the screen width, with the height fixed at
// 960.
class BoardHits : public ::testing::TestWithParam<std::tuple<float, float>> {};

TEST_P(BoardHits, EverySquareCentreHitsItsSquare) {
  auto [angle, width] = GetParam();
  AngleManager::ResetInstance();
  EngineConfig cfg;
  cfg.screenSize = {width, 960};
  Engine e(cfg);
  GameObject* camObj = e.CreateObject("Main Camera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->isMain = true;
  camObj->AddComponent<CameraViewSetting>();
  auto* am = camObj->AddComponent<AngleManager>();
  GameObject* board = e.CreateObject("Board");
  const float scale = 0.4f;
  GameObject* squares[8][8];
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      GameObject* sq = e.CreateObject("Square", board);
      // The offsets centre the grid on the board: columns run from x = -1.4 to 1.4 and rows from z
      // = 1.4 down to -1.4. The squares are as wide as their spacing, so they touch without gaps
      // or overlap.
      sq->localPosition = {(c - 3.5f) * scale, 0, (3.5f - r) * scale};
      sq->AddComponent<TouchArea>(TouchArea::Space::World, Vec2{scale, scale});
      squares[r][c] = sq;
    }
  am->ChangeAngle(angle);
  // The frame lets the narrow-screen rule change the field of view before any point is projected.
  // At a width of 480, points taken earlier would belong to another view.
  e.Step(1 / 60.0);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      Vec3 s = cam->WorldToScreenPoint(squares[r][c]->position());
      ASSERT_GT(s.x, 0);
      ASSERT_LT(s.x, width);
      ASSERT_GT(s.y, 0);
      ASSERT_LT(s.y, 960);
      EXPECT_EQ(Input::HitTest(e, {s.x, s.y}), squares[r][c]) << r << "," << c;
      // Near a corner, still the same square.
      Vec3 corner = squares[r][c]->position() + Vec3{scale * 0.4f, 0, scale * 0.4f};
      Vec3 sc = cam->WorldToScreenPoint(corner);
      EXPECT_EQ(Input::HitTest(e, {sc.x, sc.y}), squares[r][c]) << r << "," << c;
    }
  // Row 0 is on the far side: higher up on the screen than row 7.
  EXPECT_LT(cam->WorldToScreenPoint(squares[0][0]->position()).y,
            cam->WorldToScreenPoint(squares[7][0]->position()).y);
  EXPECT_LT(cam->WorldToScreenPoint(squares[0][0]->position()).x,
            cam->WorldToScreenPoint(squares[0][7]->position()).x);
  // A ray through a screen point and back: ScreenToWorldPoint inverts WorldToScreenPoint.
  Vec3 p = squares[2][5]->position();
  // The screen point keeps its depth in z, which is what allows a single world point to be
  // recovered from it.
  Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-4);
  EXPECT_NEAR(back.y, p.y, 1e-4);
  EXPECT_NEAR(back.z, p.z, 1e-4);
}

// Three angles at two widths give six cases. The width of 540 is exactly at the limiting aspect,
// and 480 is below it.
INSTANTIATE_TEST_SUITE_P(ThreeAngles, BoardHits,
                         ::testing::Combine(::testing::Values(35.f, 20.f, 0.f),
                                            ::testing::Values(540.f, 480.f)));

}  // namespace
