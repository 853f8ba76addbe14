// User-interface pieces of the 2D layer: images (coloured, optionally
// rounded rectangles or image files), text fields, buttons, toggles and
// scroll views. Touch targets need a TouchArea on the same object (the
// builders below add one); an enabled TouchArea without handlers is a touch
// blocker, and a TouchLayer switches touches off for everything below it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/render.h"

namespace platform {

// A list of listeners.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;
  void AddListener(Fn f) { fns_.push_back(std::move(f)); }
  void RemoveAllListeners() { fns_.clear(); }
  void Invoke(Args... args) const {
    auto copy = fns_;  // a listener may add or remove listeners
    for (auto& f : copy) f(args...);
  }
  size_t size() const { return fns_.size(); }

 private:
  std::vector<Fn> fns_;
};

class Image : public Component {
 public:
  Image() = default;
  Image(Vec2 s, Color c, float r = 0) : size(s), color(c), radius(r) {}
  Vec2 size{100, 100};
  Color color{1, 1, 1, 1};
  float radius = 0;
  std::string image;  // an image file of the assets folder, else a plain shape
  bool ellipse = false;
  int order = 0;
  void Draw(DrawContext& dc) override;
};

class Text : public Component {
 public:
  Text() = default;
  Text(std::string t, float sz, Color c = {}) : text(std::move(t)), color(c) { style.size = sz; }
  std::string text;
  TextStyle style;
  Color color{1, 1, 1, 1};
  int order = 0;
  void Draw(DrawContext& dc) override;
};

class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;  // released over the button it pressed
  Event<> onDown;
  Event<> onUp;
  bool isPressed() const { return pressed_; }
  // An Image on the same object is tinted while pressed.
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void Update() override;

 private:
  bool pressed_ = false;
  Color normal_{};
  bool tinted_ = false;
};

class Toggle : public Component {
 public:
  bool interactable = true;
  Event<bool> onValueChanged;
  GameObject* checkmark = nullptr;  // shown exactly while on
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);  // notifies the listeners when it changes
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEvent&) override;
  void Start() override { SetIsOnWithoutNotify(isOn_); }

 private:
  bool isOn_ = false;
};

// Moves its content with drags; forwards the drag events.
class ScrollView : public Component {
 public:
  GameObject* content = nullptr;
  bool horizontal = true;
  bool vertical = false;
  bool elastic = true;       // the content returns to where it was once released
  float elasticTime = 0.1f;  // seconds
  Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;
  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void Update() override;
  bool isDragging() const { return dragging_; }

 private:
  bool dragging_ = false;
  Vec3 rest_{};
  bool returning_ = false;
};

// Builders for common pieces of the 2D layer.
GameObject* CreateImage(Engine& e, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                        Color c, float radius = 0);
GameObject* CreateText(Engine& e, const std::string& name, GameObject* parent, Vec2 pos,
                       const std::string& text, float size, Color c = {});
// A rounded button with a caption; returns the button's object.
GameObject* CreateButton(Engine& e, const std::string& name, GameObject* parent, Vec2 pos,
                         Vec2 size, const std::string& caption, Color c);
// A full-size touch blocker (an enabled TouchArea without handlers).
GameObject* CreateTouchBlocker(Engine& e, const std::string& name, GameObject* parent, Vec2 size,
                               int order = 0);
// A blocker that is seen: a rectangle of colour `c` taking every touch over
// `size` (a dialog's dim, the plate of a full-screen overlay).
GameObject* CreateShade(Engine& e, const std::string& name, GameObject* parent, Vec2 size, Color c,
                        int order = 0);

}  // namespace platform
