// User-interface components.
#include "platform/ui.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {

void Image::Draw(DrawContext& dc) {
  Mat4 m = object().LocalToWorld();
  // An image file takes precedence over the ellipse flag, and the corner radius matters only for
  // the rectangle. The ellipse gets half the size as its radii: 100 by 60 becomes 50 by 30.
  if (!image.empty())
    dc.Image2D(m, {}, size, image, color, order);
  else if (ellipse)
    dc.Ellipse2D(m, {}, size * 0.5f, color, order);
  else
    dc.Rect2D(m, {}, size, color, order, radius);
}

void Text::Draw(DrawContext& dc) {
  dc.Text2D(object().LocalToWorld(), {}, text, style, color, order);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  pressed_ = true;
  onDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Tests pressed_ rather than interactable, so a button disabled during a press is still released
  // and fires onUp, while an up without an accepted down is ignored.
  if (!pressed_) return;
  pressed_ = false;
  onUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Invoke();
}

// The handlers only change pressed_; the colour follows here on the next update. tinted_ makes
// each change happen once per press: without it the tint would be multiplied in again every frame
// and normal_ would be overwritten with an already tinted colour.
void Button::Update() {
  auto* img = object().GetComponent<Image>();
  if (!img) return;
  if (pressed_ && !tinted_) {
    normal_ = img->color;
    img->color = img->color * pressedTint;
    tinted_ = true;
  } else if (!pressed_ && tinted_) {
    img->color = normal_;
    tinted_ = false;
  }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (checkmark) checkmark->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
  // Setting the current value again is silent, so two toggles that set each other from their
  // listeners come to rest. The state is stored before Invoke, so listeners already read the new
  // value.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable) SetIsOn(!isOn_);
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  dragging_ = true;
  // Stops a return still in progress, so that Update does not pull the content against the drag.
  returning_ = false;
  if (content) rest_ = content->localPosition;
  onBeginDrag.Invoke(e);
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (content) {
    if (horizontal) content->localPosition.x += e.delta.x;
    if (vertical) content->localPosition.y += e.delta.y;
  }
  onDrag.Invoke(e);
}

void ScrollView::OnEndDrag(const PointerEvent& e) {
  dragging_ = false;
  onEndDrag.Invoke(e);
  // Evaluated after the listeners have run, so a listener that changes elastic or content still
  // affects this release.
  returning_ = elastic && content;
}

void ScrollView::Update() {
  if (!returning_ || !content) return;
  // The share of the remaining distance covered in this frame. With elasticTime 0.1 and a frame of
  // 0.016 s, k is 0.16: an offset of 100 shrinks to 84, then to about 70.6. A zero or negative
  // elasticTime gives 1, an immediate jump.
  float k = elasticTime > 0 ? static_cast<float>(engine().deltaTime() / elasticTime) : 1;
  Vec3 d = rest_ - content->localPosition;
  // Steps proportional to the rest would only creep towards the target, so the last half unit is
  // snapped. A frame as long as elasticTime or longer also snaps, since k above 1 would overshoot.
  if (k >= 1 || d.Length() < 0.5f) {
    content->localPosition = rest_;
    returning_ = false;
  } else {
    content->localPosition += d * k;
  }
}

GameObject* CreateImage(Engine& e, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                        Color c, float radius) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {pos.x, pos.y, 0};
  o->AddComponent<Image>(size, c, radius);
  return o;
}

GameObject* CreateText(Engine& e, const std::string& name, GameObject* parent, Vec2 pos,
                       const std::string& text, float size, Color c) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {pos.x, pos.y, 0};
  o->AddComponent<Text>(text, size, c);
  return o;
}

GameObject* CreateButton(Engine& e, const std::string& name, GameObject* parent, Vec2 pos,
                         Vec2 size, const std::string& caption, Color c) {
  // The corner radius is half the height, giving round ends, up to a limit of 18: a height of 30
  // gives 15, a height of 60 gives 18.
  GameObject* o = CreateImage(e, name, parent, pos, size, c, std::fmin(size.y / 2, 18.0f));
  o->AddComponent<TouchArea>(TouchArea::Space::Canvas, size);
  o->AddComponent<Button>();
  // The caption is a child at the button's origin, so it moves with the button. Its size is 45% of
  // the height, at most 30: a height of 40 gives 18.
  CreateText(e, "Caption", o, {0, 0}, caption, std::fmin(size.y * 0.45f, 30.0f),
             Color::Rgb(0xffffff));
  return o;
}

GameObject* CreateTouchBlocker(Engine& e, const std::string& name, GameObject* parent, Vec2 size,
                               int order) {
  GameObject* o = e.CreateObject(name, parent);
  auto* a = o->AddComponent<TouchArea>(TouchArea::Space::Canvas, size);
  a->order = order;
  return o;
}

GameObject* CreateShade(Engine& e, const std::string& name, GameObject* parent, Vec2 size, Color c,
                        int order) {
  GameObject* o = CreateImage(e, name, parent, {0, 0}, size, c);
  o->GetComponent<Image>()->order = order;
  // The touch area gets the same size and order as the rectangle, so blocking matches what is
  // drawn.
  o->AddComponent<TouchArea>(TouchArea::Space::Canvas, size)->order = order;
  return o;
}

}  // namespace platform
