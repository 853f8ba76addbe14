/*
 * Teaches the layout engine the review screen's object kinds and names the handlers its buttons
 * can ask for. Each kind function creates an object under the given parent, attaches its component
 * and fills it from the layout node. The handlers find the screen when they are called, because
 * the scene builder adds ReviewScreen to the root only after the layout has been built.
 */
#include "review_screen/review_layout.h"

#include "game/layout_kinds.h"
#include "layout/kit.h"
#include "layout/node.h"
#include "platform/ui.h"
#include "review_screen/review_screen.h"
#include "review_screen/wrapped_text.h"
#include "screens/button_sound.h"

namespace reversi::review_screen {

using layout::LayoutNode;
using layout::Made;
using platform::GameObject;

namespace {

// Returns the object it was given, so that creating and placing fit in one expression.
GameObject* Placed(GameObject* o, const LayoutNode& n) {
  const platform::Vec2 at = n.Vec("at");
  o->localPosition = {at.x, at.y, 0};
  return o;
}

Made WrappedKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed(n.engine().CreateObject(n.name(), parent), n);
  auto* text = o->AddComponent<WrappedText>();
  // The component's own value is passed as the fallback, so a key left out of the layout keeps the
  // default.
  text->width = n.Number("width", text->width);
  text->lineHeight = n.Number("lineHeight", text->lineHeight);
  text->style = n.TextStyleOf(text->style.size, false);
  text->color = n.TextColour(text->color);
  text->order = n.Order("order", 0);
  return {o};
}

Made BoardKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed(n.engine().CreateObject(n.name(), parent), n);
  auto* board = o->AddComponent<ReviewBoardView>();
  board->size = n.Number("size", board->size);
  board->order = n.Order("order", 0);
  return {o};
}

Made GraphKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed(n.engine().CreateObject(n.name(), parent), n);
  auto* graph = o->AddComponent<ReviewGraphView>();
  // value() returns a temporary here, which the const reference keeps alive to the end of the
  // function. A missing frame becomes an empty array and so ends in the error below.
  const nlohmann::json& frame = n.json().value("frame", nlohmann::json::array());
  if (frame.is_array() && frame.size() == 4)
    graph->frame = {frame[0].get<float>(),
                    frame[1].get<float>(),
                    frame[2].get<float>(),
                    frame[3].get<float>(),
                    n.Number("scale", 1),
                    n.Order("order", 0),
                    true};
  else
    n.Error("frame: [left, right, top, bottom] is needed");
  // Touches have an order of their own, apart from the drawing order, and an area that may be
  // larger than the plot.
  o->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, n.Vec("size"))->order =
      n.Order("touchOrder", 0);
  return {o};
}

Made StepButtonKind(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed(platform::CreateButton(n.engine(), n.name(), parent, {}, n.Vec("size"),
                                                n.Text().In(n.japanese()), n.Colour("colour", {})),
                         n);
  const int order = n.Order("order", 0);
  o->GetComponent<platform::Image>()->order = order;
  // One above the plate, or the caption could be hidden by it.
  o->GetComponentInChildren<platform::Text>()->order = order + 1;
  if (layout::Handler h = n.HandlerOf()) {
    // The listener keeps a handle and not the pointer, so a click after the object is gone finds
    // null and does nothing. Without a handler in the layout the button gets no listener.
    platform::Handle<GameObject> self(o);
    o->GetComponent<platform::Button>()->onClick.AddListener([self, h] {
      if (GameObject* b = self.get()) h(*b);
    });
  }
  return {o};
}

// What the buttons do, on the screen of the moment.
layout::Handler OnScreen(void (*act)(ReviewScreen&)) {
  // The instance is looked up at each call; captured here, it would be missing at build time and
  // stale after the screen is rebuilt.
  return [act](GameObject&) {
    if (ReviewScreen* s = ReviewScreen::Instance()) act(*s);
  };
}

layout::Handler Stepping(int by) {
  return [by](GameObject&) {
    // Played before the screen is looked up, so the click sounds whether or not the step changes
    // anything.
    screens::PlayButtonSound(services::SoundManager::ACCEPT);
    if (ReviewScreen* s = ReviewScreen::Instance()) s->Step(by);
  };
}

}  // namespace

layout::BuildOptions ReviewLayoutOptions() {
  // A static's initialiser runs once per process, so building the scene again does not register
  // the kinds a second time.
  static const bool once = [] {
    layout::RegisterKind("wrapped", WrappedKind);
    layout::RegisterKind("reviewBoard", BoardKind);
    layout::RegisterKind("reviewGraph", GraphKind);
    layout::RegisterKind("stepButton", StepButtonKind);
    return true;
  }();
  (void)once;
  layout::BuildOptions options = game::GameLayoutOptions();
  // Replaces the whole handler table that came with the game's options; the names below are the
  // ones this layout can use.
  options.handlers = {
      {"Back", OnScreen([](ReviewScreen& s) { s.Back(); })},
      {"PlayFromHere", OnScreen([](ReviewScreen& s) { s.PlayFromHere(); })},
      {"First", Stepping(-1000)},
      {"Previous", Stepping(-1)},
      {"Next", Stepping(1)},
      {"Last", Stepping(1000)},
  };
  return options;
}

}  // namespace reversi::review_screen
