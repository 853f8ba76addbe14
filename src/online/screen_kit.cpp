// Builders of the stand-in clients' overlays.
#include "online/screen_kit.h"

#include "platform/camera.h"
#include "platform/ui.h"

namespace reversi::online {

using namespace platform;

// Builds overlay pieces by calling the platform's UI creators and then setting what those calls
// don't take, mainly the drawing order. Each builder returns the object it created under the given
// parent, so the caller can adjust it further. The disc goes through the rectangle builder.
GameObject* OverlayPlate(Engine& e, const std::string& name, GameObject* parent, Color c,
                         int order) {
  GameObject* o = CreateShade(e, name, parent, kReferenceCanvas, c, order);
  o->stackPlace = GameObject::StackPlace::Overlay;  // over every screen, dialog and fade
  return o;
}

GameObject* OverlayRect(Engine& e, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                        Color c, int order, float radius) {
  GameObject* o = CreateImage(e, name, parent, pos, size, c, radius);
  o->GetComponent<Image>()->order = order;
  return o;
}

GameObject* OverlayDisc(Engine& e, const std::string& name, GameObject* parent, Vec2 pos,
                        float diameter, Color c, int order) {
  // The diameter serves as both width and height, so the ellipse flag turns the square image into
  // a circle.
  GameObject* o = OverlayRect(e, name, parent, pos, {diameter, diameter}, c, order);
  o->GetComponent<Image>()->ellipse = true;
  return o;
}

GameObject* OverlayText(Engine& e, const std::string& name, GameObject* parent, Vec2 pos,
                        const std::string& text, float size, Color c, int order,
                        TextStyle::Align align, bool bold) {
  GameObject* o = CreateText(e, name, parent, pos, text, size, c);
  auto* t = o->GetComponent<Text>();
  t->order = order;
  t->style.align = align;
  t->style.bold = bold;
  return o;
}

GameObject* OverlayButton(Engine& e, const std::string& name, GameObject* parent, Vec2 pos,
                          Vec2 size, const std::string& caption, float captionSize, Color c,
                          int order, std::function<void()> onClick) {
  GameObject* o = CreateButton(e, name, parent, pos, size, caption, c);
  o->GetComponent<Image>()->order = order;
  // Image and touch area share one order, so the button is ranked alike for drawing and for
  // touches.
  o->GetComponent<TouchArea>()->order = order;
  // This relies on CreateButton making a child named "Caption" that has a Text.
  auto* t = o->FindChild("Caption")->GetComponent<Text>();
  // The caption sits one step above its button: a button of order 10 occupies 10 and 11.
  t->order = order + 1;
  t->style.size = captionSize;
  t->style.bold = true;
  o->GetComponent<Button>()->onClick.AddListener(std::move(onClick));
  return o;
}

}  // namespace reversi::online
