// Camera projection, unprojection and the 2D layer's mapping to the screen.
#include "platform/camera.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {

Camera* Camera::Main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Camera* c : e->ActiveCameras())
    if (c->isMain) return c;
  return nullptr;
}

Camera* Camera::Canvas() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Camera* c : e->ActiveCameras())
    if (c->canvas) return c;
  return nullptr;
}

Vec2 Camera::screenSize() const { return engine().screenSize(); }
float Camera::aspect() const {
  Vec2 s = screenSize();
  return s.y > 0 ? s.x / s.y : 1;
}

Vec3 Camera::WorldToView(Vec3 world) const {
  const GameObject& o = object();
  return o.rotation().Inverse() * (world - o.position());
}

float Camera::PixelsPerUnit(float depth) const {
  Vec2 s = screenSize();
  if (orthographic) return s.y / (2 * orthographicSize);
  float f = (s.y / 2) / std::tan(fieldOfView * kDeg2Rad / 2);
  return depth > 1e-6f ? f / depth : f / 1e-6f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToView(world);
  Vec2 s = screenSize();
  float k = PixelsPerUnit(v.z);
  return {s.x / 2 + v.x * k, s.y / 2 - v.y * k, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 s = screenSize();
  float k = PixelsPerUnit(screen.z);
  Vec3 v{(screen.x - s.x / 2) / k, (s.y / 2 - screen.y) / k, screen.z};
  const GameObject& o = object();
  return o.position() + o.rotation() * v;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const GameObject& o = object();
  Vec2 s = screenSize();
  if (orthographic) {
    float k = PixelsPerUnit(0);
    Vec3 v{(screen.x - s.x / 2) / k, (s.y / 2 - screen.y) / k, 0};
    return {o.position() + o.rotation() * v, o.forward()};
  }
  float f = (s.y / 2) / std::tan(fieldOfView * kDeg2Rad / 2);
  Vec3 dir{(screen.x - s.x / 2) / f, (s.y / 2 - screen.y) / f, 1};
  return {o.position(), (o.rotation() * dir).Normalized()};
}

namespace {
// The default view of the 2D layer: orthographic, size 480, centred.
struct CanvasView {
  Vec2 centre;
  float pixelsPerUnit;
  Vec2 screen;
};
CanvasView View() {
  Engine* e = Engine::Current();
  Vec2 s = e ? e->screenSize() : kReferenceCanvas;
  if (Camera* c = Camera::Canvas()) {
    Vec3 p = c->object().position();
    return {{p.x, p.y}, c->PixelsPerUnit(0), s};
  }
  return {{0, 0}, s.y / kReferenceCanvas.y, s};
}
}  // namespace

Vec2 CanvasToScreen(Vec2 canvas) {
  CanvasView v = View();
  return {v.screen.x / 2 + (canvas.x - v.centre.x) * v.pixelsPerUnit,
          v.screen.y / 2 - (canvas.y - v.centre.y) * v.pixelsPerUnit};
}

Vec2 ScreenToCanvas(Vec2 screen) {
  CanvasView v = View();
  return {(screen.x - v.screen.x / 2) / v.pixelsPerUnit + v.centre.x,
          (v.screen.y / 2 - screen.y) / v.pixelsPerUnit + v.centre.y};
}

float CanvasPixelsPerUnit() { return View().pixelsPerUnit; }

}  // namespace platform
