// One primary pointer (a finger; the mouse in a window) and per-object touch
// areas. Each frame the pointer is hit-tested, topmost first: the 2D layer's
// touch areas in reverse drawing order, then the world's touch areas through
// the main camera, nearest first. The first area hit takes the touch, so an
// area without handlers is a touch blocker. Events go to every enabled
// component of the area's object (drags to the nearest object, from the
// touched one up, with a component that HandlesDrag).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "platform/math.h"
#include "platform/object.h"

namespace platform {

struct PointerEvent {
  Vec2 screen;       // pixels, origin top-left, y down
  Vec2 canvas;       // 2D layer units (origin centre, y up)
  Vec2 delta;        // canvas units moved since the previous pointer event of this drag
  Vec2 pressScreen;  // where the press began
  bool down = false;
  bool pressed = false;   // pressed in this frame
  bool released = false;  // released in this frame
  GameObject* target = nullptr;
};

// A touchable area on its object. Canvas: a rectangle in the object's local x-y
// plane (2D layer units). World: a rectangle in the local x-z plane, hit by the
// main camera's ray.
class TouchArea : public Component {
 public:
  enum class Space { Canvas, World };
  TouchArea() = default;
  TouchArea(Space s, Vec2 sz) : space(s), size(sz) {}
  Space space = Space::Canvas;
  Vec2 size{100, 100};
  Vec2 offset{};
  int order = 0;  // 2D drawing order of the area (higher on top; ties: later in the hierarchy)

  bool HitCanvas(Vec2 canvasPoint) const;
  bool HitRay(Vec3 origin, Vec3 dir, float* distance) const;
  // Centre of the area in screen pixels (through the canvas or main camera).
  Vec2 ScreenCenter() const;
  // Whether it can take touches now (active, enabled, no layer above ignoring touches).
  bool TakesTouches() const;
};

// Switches touches off for every touch area below its object.
class TouchLayer : public Component {
 public:
  bool takesTouches = true;
};

class Input {
 public:
  // Fed by the backend before each frame.
  void SetPointer(Vec2 screen, bool down);
  bool isDown() const { return down_; }
  bool pressedThisFrame() const { return pressed_; }
  bool releasedThisFrame() const { return released_; }
  Vec2 position() const { return pos_; }
  GameObject* hovered() const { return hover_.get(); }
  GameObject* pressTarget() const { return press_.get(); }
  bool dragging() const { return dragging_; }
  float dragThreshold = 10;  // screen pixels before a press becomes a drag

  // Topmost touch area's object under a screen point (null if none).
  static GameObject* HitTest(const Engine& e, Vec2 screen);
  void Dispatch(Engine& e);
  void Reset();  // the pointer and keys; the key listeners stay

  // ---- keys and the wheel: fed by the backend, seen in the next frame ----
  void PressKey(KeyEvent key) { pendingKeys_.push_back(std::move(key)); }
  void AddWheel(float steps) { pendingWheel_ += steps; }  // positive: away from the user
  // Listeners see each key first, in the order they were added, at the start
  // of the frame; one that returns true takes the key.
  using KeyListener = std::function<bool(const KeyEvent&)>;
  int AddKeyListener(KeyListener listener);
  void RemoveKeyListener(int id);
  // This frame's keys that no listener took, and its wheel steps.
  const std::vector<KeyEvent>& keys() const { return keys_; }
  float wheel() const { return wheel_; }

 private:
  PointerEvent MakeEvent(const Engine& e, GameObject* target) const;
  Vec2 pos_{-1, -1};
  Vec2 lastPos_{-1, -1};
  Vec2 pressPos_{};
  bool down_ = false, wasDown_ = false, pressed_ = false, released_ = false;
  bool dragging_ = false;
  Handle<GameObject> hover_, press_, drag_;
  Vec2 lastDragCanvas_{};
  void DispatchKeys();
  std::vector<KeyEvent> pendingKeys_, keys_;
  float pendingWheel_ = 0, wheel_ = 0;
  std::vector<std::pair<int, KeyListener>> keyListeners_;
  int nextListener_ = 1;
};

}  // namespace platform
