// Pointer hit-testing and event dispatch.
#include "platform/input.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"

namespace platform {

// Turns the stored pointer state into enter, exit, down, over, drag, up and click callbacks on the
// components of the object that was hit. SetPointer only records position and button; Dispatch
// compares them with the previous call to find presses and releases, then asks HitTest for the
// target and delivers through Send. Canvas areas are tried before world areas. Keys go first
// through the registered listeners, and those nobody takes stay readable until the next Dispatch.
bool TouchArea::HitCanvas(Vec2 p) const {
  Vec3 local = object().WorldToLocal().MulPoint({p.x, p.y, 0});
  return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

bool TouchArea::HitRay(Vec3 origin, Vec3 dir, float* distance) const {
  Mat4 inv = object().WorldToLocal();
  Vec3 o = inv.MulPoint(origin), d = inv.MulVector(dir);
  if (std::fabs(d.y) < 1e-9f) return false;
  float t = -o.y / d.y;
  if (t < 0) return false;
  Vec3 h = o + d * t;
  if (std::fabs(h.x - offset.x) > size.x / 2 || std::fabs(h.z - offset.y) > size.y / 2)
    return false;
  if (distance) *distance = t;
  return true;
}

Vec2 TouchArea::ScreenCenter() const {
  const Mat4 m = object().LocalToWorld();
  if (space == Space::Canvas) {
    Vec3 c = m.MulPoint({offset.x, offset.y, 0});
    return CanvasToScreen({c.x, c.y});
  }
  Vec3 c = m.MulPoint({offset.x, 0, offset.y});
  Camera* cam = Camera::Main();
  if (!cam) return {-1, -1};
  Vec3 s = cam->WorldToScreenPoint(c);
  return {s.x, s.y};
}

// One enabled layer that refuses touches, on the object or any ancestor, blocks the area; a nearer
// layer that accepts them does not override it.
bool TouchArea::TakesTouches() const {
  if (!isActiveAndEnabled()) return false;
  for (const GameObject* o = gameObject(); o; o = o->parent())
    for (auto* layer : o->GetComponents<TouchLayer>())
      if (layer->enabled && !layer->takesTouches) return false;
  return true;
}

GameObject* Input::HitTest(const Engine& e, Vec2 screen) {
  // 2D areas: the top of the screen stack first, then by drawing order.
  std::vector<std::pair<int, TouchArea*>> flat;
  std::vector<TouchArea*> world;
  e.ForEachObject([&](GameObject& o) {
    for (auto* a : o.GetComponents<TouchArea>()) {
      if (!a->TakesTouches()) continue;
      if (a->space == TouchArea::Space::Canvas)
        flat.emplace_back(e.StackLayer(o), a);
      else
        world.push_back(a);
    }
  });
  // Sorted bottom to top and then walked backwards: stack layer 2 with order 0 is tested before
  // layer 1 with order 5. The sort is stable, so on a full tie the area visited last wins.
  std::stable_sort(flat.begin(), flat.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->order < b.second->order;
  });
  Vec2 c = ScreenToCanvas(screen);
  for (auto it = flat.rbegin(); it != flat.rend(); ++it)
    if (it->second->HitCanvas(c)) return it->second->gameObject();
  Camera* cam = Camera::Main();
  if (!cam || world.empty()) return nullptr;
  Ray ray = cam->ScreenPointToRay(screen);
  GameObject* best = nullptr;
  float bestT = 1e30f;
  for (auto* a : world) {
    float t;
    if (a->HitRay(ray.origin, ray.direction, &t) && t < bestT - 1e-6f) {
      bestT = t;
      best = a->gameObject();
    }
  }
  return best;
}

void Input::SetPointer(Vec2 screen, bool down) {
  pos_ = screen;
  down_ = down;
}

// Listeners and the id counter outlive the reset. If the counter restarted, a new listener could
// get an id still in use, and removing one would remove both.
void Input::Reset() {
  auto listeners = std::move(keyListeners_);
  const int next = nextListener_;
  *this = Input();
  keyListeners_ = std::move(listeners);
  nextListener_ = next;
}

int Input::AddKeyListener(KeyListener listener) {
  keyListeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Input::RemoveKeyListener(int id) {
  std::erase_if(keyListeners_, [id](const auto& l) { return l.first == id; });
}

void Input::DispatchKeys() {
  keys_.clear();
  wheel_ = std::exchange(pendingWheel_, 0.0f);
  // The queue is emptied before any listener runs, so a key queued by a listener waits for the
  // next Dispatch.
  for (KeyEvent& key : std::exchange(pendingKeys_, {})) {
    auto listeners = keyListeners_;  // a listener may add or remove listeners
    bool taken = false;
    for (auto& [id, fn] : listeners) {
      if ((taken = fn(key))) break;
    }
    if (!taken) keys_.push_back(std::move(key));
  }
}

PointerEvent Input::MakeEvent(const Engine&, GameObject* target) const {
  PointerEvent ev;
  ev.screen = pos_;
  ev.canvas = ScreenToCanvas(pos_);
  ev.pressScreen = pressPos_;
  ev.down = down_;
  ev.pressed = pressed_;
  ev.released = released_;
  ev.target = target;
  return ev;
}

namespace {
template <class Fn>
void Send(GameObject* o, Fn fn) {
  if (!o || o->destroyed()) return;
  auto comps = o->GetComponents<Component>();
  // A callback may destroy or disable components further down the list, so each one is looked up
  // through its handle and checked again just before its call.
  std::vector<Handle<Component>> hs(comps.begin(), comps.end());
  for (auto& h : hs)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) fn(c);
}
// Picks the nearest object, starting from the one hit, with an active component that handles
// drags, so a drag begun on a child can move its ancestor.
GameObject* DragHandlerFor(GameObject* o) {
  for (; o; o = o->parent())
    for (auto* c : o->GetComponents<Component>())
      if (c->isActiveAndEnabled() && c->HandlesDrag()) return o;
  return nullptr;
}
}  // namespace

void Input::Dispatch(Engine& e) {
  DispatchKeys();
  pressed_ = down_ && !wasDown_;
  released_ = !down_ && wasDown_;
  wasDown_ = down_;
  // Without a press or release nothing is hit, so the object under a released pointer gets its
  // exit on the following Dispatch, after up and click.
  GameObject* over = (down_ || released_) ? HitTest(e, pos_) : nullptr;
  if (over != hover_.get()) {
    GameObject* old = hover_.get();
    hover_ = over;
    if (old) Send(old, [&](Component* c) { c->OnPointerExit(MakeEvent(e, old)); });
    if (over) Send(over, [&](Component* c) { c->OnPointerEnter(MakeEvent(e, over)); });
  }
  if (pressed_) {
    pressPos_ = pos_;
    lastPos_ = pos_;
    press_ = over;
    dragging_ = false;
    // The drag target is fixed at the press; moving over other objects later does not change it.
    drag_ = DragHandlerFor(over);
    lastDragCanvas_ = ScreenToCanvas(pos_);
    if (over) Send(over, [&](Component* c) { c->OnPointerDown(MakeEvent(e, over)); });
  }
  if (over) Send(over, [&](Component* c) { c->OnPointerOver(MakeEvent(e, over)); });
  if (down_ && !pressed_ && drag_) {
    Vec2 moved = pos_ - pressPos_;
    if (!dragging_ && moved.Length() >= dragThreshold) {
      dragging_ = true;
      GameObject* d = drag_.get();
      PointerEvent ev = MakeEvent(e, d);
      // The first delta covers the whole way since the press, including moves below the threshold:
      // with a threshold of 10, moves to 6 and then 12 send nothing, then one delta for all 12.
      ev.delta = ScreenToCanvas(pos_) - lastDragCanvas_;
      lastDragCanvas_ = ScreenToCanvas(pos_);
      Send(d, [&](Component* c) { c->OnBeginDrag(ev); });
      Send(d, [&](Component* c) { c->OnDrag(ev); });
    } else if (dragging_ && !(pos_ == lastPos_)) {
      GameObject* d = drag_.get();
      PointerEvent ev = MakeEvent(e, d);
      ev.delta = ScreenToCanvas(pos_) - lastDragCanvas_;
      lastDragCanvas_ = ScreenToCanvas(pos_);
      Send(d, [&](Component* c) { c->OnDrag(ev); });
    }
  }
  if (released_) {
    GameObject* p = press_.get();
    if (p) Send(p, [&](Component* c) { c->OnPointerUp(MakeEvent(e, p)); });
    // A click needs the release over the pressed object and no drag begun in between.
    if (p && p == over && !dragging_)
      Send(p, [&](Component* c) { c->OnPointerClick(MakeEvent(e, p)); });
    if (dragging_) {
      GameObject* d = drag_.get();
      PointerEvent ev = MakeEvent(e, d);
      // OnDrag is not sent on the release, so the last movement reaches the handler only through
      // this delta.
      ev.delta = ScreenToCanvas(pos_) - lastDragCanvas_;
      Send(d, [&](Component* c) { c->OnEndDrag(ev); });
    }
    dragging_ = false;
    press_.reset();
    drag_.reset();
  }
  lastPos_ = pos_;
}

}  // namespace platform
