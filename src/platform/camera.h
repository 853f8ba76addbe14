// Cameras: a perspective camera for the 3D board and orthographic cameras for
// the 2D layer. Screen points are pixels with the origin top-left and y down;
// z of a screen point is the distance along the camera's view direction.
// The 2D layer is seen through the canvas camera (the first active camera
// with `canvas` set), or, without one, an orthographic view of size 480
// centred on the origin: the 540x960 reference canvas then fills a 540x960
// screen, one unit per pixel.
#pragma once

#include "platform/math.h"
#include "platform/object.h"

namespace platform {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;        // vertical, degrees (perspective)
  float orthographicSize = 480;  // half the visible height (orthographic)
  float nearClip = 0.1f, farClip = 1000;
  bool isMain = false;  // the main camera (world rendering and world touches)
  bool canvas = false;  // views the 2D layer
  Color background = Color::Rgb(0x1b2a22);
  bool clearBackground = true;

  // The first active main camera / canvas camera, or null.
  static Camera* Main();
  static Camera* Canvas();
  Vec2 screenSize() const;
  float aspect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  // Camera-space point (x right, y up, z forward) of a world point.
  Vec3 WorldToView(Vec3 world) const;
  // Pixels per world unit at view depth z (perspective) or everywhere (orthographic).
  float PixelsPerUnit(float depth) const;
};

// 2D layer <-> screen, through the canvas camera or the default view.
Vec2 CanvasToScreen(Vec2 canvas);
Vec2 ScreenToCanvas(Vec2 screen);
float CanvasPixelsPerUnit();
// Reference-canvas points (origin top-left of the 540x960 canvas, y down, as
// in a 540x960 screenshot) <-> 2D layer units.
constexpr Vec2 kReferenceCanvas{540, 960};
inline Vec2 ReferenceToCanvas(Vec2 p) {
  return {p.x - kReferenceCanvas.x / 2, kReferenceCanvas.y / 2 - p.y};
}
inline Vec2 CanvasToReference(Vec2 c) {
  return {c.x + kReferenceCanvas.x / 2, kReferenceCanvas.y / 2 - c.y};
}

}  // namespace platform
