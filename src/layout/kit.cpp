/*
 * Builds the stock layout objects: each builder reads its fields from a LayoutNode, makes the
 * platform objects and returns a Made that tells the loader where the node's children go.
 * RegisterKitKinds puts the builders into the loader's table, from which BuildNode calls them by
 * kind name. Position and stacking go through Placed. A row is laid out only once its children
 * exist, through the afterChildren step.
 */
#include "layout/kit.h"

#include <cmath>
#include <utility>
#include <vector>

#include "layout/camera_kind.h"
#include "layout/node.h"
#include "platform/anim2d.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/sound_manager.h"

namespace reversi::layout {

using platform::Engine;
using platform::GameObject;
using platform::Vec2;

// A missing name is logged but does not enter Built::errors, so a build can be ok() and still have
// used this 0.
float ThemeNumber(const char* name) {
  if (auto n = Theme::Current().Number(name)) return *n;
  platform::Log::Error(std::string("theme: no number \"") + name + "\"");
  return 0;
}

platform::Color ThemeColour(const char* name) {
  if (auto c = Theme::Current().Colour(name)) return *c;
  platform::Log::Error(std::string("theme: no colour \"") + name + "\"");
  return {};
}

// The cast drops the fraction, so 10.9 gives 10, whereas LayoutNode::Order would round it to 11.
int ThemeOrder(const char* name) { return static_cast<int>(ThemeNumber(name)); }

namespace {

Vec2 Cover() { return {ThemeNumber("cover.width"), ThemeNumber("cover.height")}; }

// Returns the object it was given, so that a builder can wrap its create call in this one.
GameObject* Placed(GameObject* o, const LayoutNode& n) {
  const Vec2 at = n.Vec("at");
  o->localPosition = {at.x, at.y, 0};
  if (n.String("stack") == "overlay")
    o->stackPlace = GameObject::StackPlace::Overlay;
  else if (n.Has("stack"))
    n.Error("stack: only \"overlay\" is known");
  return o;
}

Made Group(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed(n.engine().CreateObject(n.name(), parent), n);
  if (n.Has(
          "touch")) {  // a touch area of that size with a button, whose clicks the behaviour takes
    o->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, n.Vec("touch"))
        ->order = n.Order("order", 0);
    o->AddComponent<platform::Button>();
  }
  return {o};
}

Made Rect(LayoutNode& n, GameObject* parent) {
  GameObject* o = platform::CreateImage(n.engine(), n.name(), parent, {}, n.Vec("size"),
                                        n.Colour("colour", {}), n.Number("radius", 0));
  auto* image = o->GetComponent<platform::Image>();
  image->order = n.Order("order", 0);
  image->ellipse = n.Bool("ellipse", false);
  image->enabled = n.Bool("shown", true);
  // The area copies the plate's size, order and enabled state once, so a rect that starts hidden
  // takes no touches; code that shows it later has to enable both.
  if (n.Bool("touch", false)) {  // takes the touches over it (a filter, while it is on)
    auto* area =
        o->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, image->size);
    area->order = image->order;
    area->enabled = image->enabled;
  }
  return {Placed(o, n)};
}

Made Text(LayoutNode& n, GameObject* parent) {
  const platform::TextStyle style = n.TextStyleOf(28, false);
  GameObject* o = platform::CreateText(n.engine(), n.name(), parent, {}, n.Wording(), style.size,
                                       n.TextColour({}));
  auto* text = o->GetComponent<platform::Text>();
  text->style = style;
  text->order = n.Order("order", 0);
  return {Placed(o, n)};
}

Made Picture(LayoutNode& n, GameObject* parent) {
  GameObject* o = platform::CreateAnimation(n.engine(), n.name(), parent, n.Picture("picture", ""),
                                            {}, n.Order("play", -1), n.Order("times", 0));
  o->GetComponent<platform::AnimationRoot>()->order = n.Order("order", 0);
  return {Placed(o, n)};
}

Made Blocker(LayoutNode& n, GameObject* parent) {
  return {Placed(platform::CreateTouchBlocker(n.engine(), n.name(), parent, n.Vec("size", Cover()),
                                              n.Order("order", 0)),
                 n)};
}

Made Shade(LayoutNode& n, GameObject* parent) {
  return {Placed(platform::CreateShade(n.engine(), n.name(), parent, n.Vec("size", Cover()),
                                       n.Colour("colour", {}), n.Order("order", 0)),
                 n)};
}

// The blocker hangs on the root and the panel on Slide, so moving Slide carries the panel and the
// node's children while the blocker stays put. The theme defaults are looked up before the node's
// own fields, so the theme needs them even when the node sets its own.
Made Frame(LayoutNode& n, GameObject* parent) {
  Engine& e = n.engine();
  const int order = n.Order("order", ThemeOrder("order.dialog"));
  const Vec2 size = n.Vec("size");
  const float edge = n.Number("edge", ThemeNumber("frame.edge"));
  GameObject* root = Placed(e.CreateObject(n.name(), parent), n);
  platform::CreateTouchBlocker(e, "Blocker", root, Cover(), order);
  GameObject* slide = e.CreateObject("Slide", root);
  // With size 600 x 400 and edge 8 this image is 608 x 408; what the plate leaves uncovered is the
  // rim.
  platform::CreateImage(e, "Edge", slide, {}, {size.x + edge, size.y + edge},
                        n.Colour("edgeColour", ThemeColour("panel.edge")),
                        ThemeNumber("frame.edgeRadius"))
      ->GetComponent<platform::Image>()
      ->order = order;
  platform::CreateImage(e, "Plate", slide, {}, size, n.Colour("colour", ThemeColour("panel")),
                        ThemeNumber("frame.radius"))
      ->GetComponent<platform::Image>()
      ->order = order;
  return {root, slide};
}

Made Button(LayoutNode& n, GameObject* parent) {
  Engine& e = n.engine();
  const Vec2 size = n.Vec("size");
  const int order = n.Order("order", 0);
  GameObject* o =
      platform::CreateButton(e, n.name(), parent, {}, size, n.Wording(), n.Colour("colour", {}));
  o->GetComponent<platform::Image>()->order = order;
  o->GetComponent<platform::TouchArea>()->order = order;
  auto* caption = o->FindChild("Caption")->GetComponent<platform::Text>();
  // One above the plate by default, so that the caption is drawn over it: a button of order 20 has
  // its caption at 21.
  caption->order = n.Order("captionOrder", order + 1);
  caption->style = n.TextStyleOf(caption->style.size, true);
  caption->color = n.TextColour(caption->color, "textColour");
  if (Handler h = n.HandlerOf()) {
    // The listener keeps a handle instead of the raw pointer, and does nothing once the handle no
    // longer yields the object.
    platform::Handle<GameObject> self(o);
    o->GetComponent<platform::Button>()->onClick.AddListener([self, h] {
      if (GameObject* b = self.get()) h(*b);
    });
  }
  return {Placed(o, n)};
}

// Places a row's children along it, `gap` apart, the row's centre at its
// origin; each child's extent is its touch area's.
void LayOutRow(GameObject& row, bool vertical, float gap) {
  std::vector<std::pair<GameObject*, float>> items;
  float total = 0;
  for (GameObject* child : row.children()) {
    const auto* area = child->GetComponent<platform::TouchArea>();
    // A child without a touch area counts as zero long but still takes its gap.
    const float extent = area ? (vertical ? area->size.y : area->size.x) : 0;
    if (!items.empty()) total += gap;
    items.emplace_back(child, extent);
    total += extent;
  }
  // Widths 100 and 60 with gap 20 total 180: the edge starts at -90, the first centre lands at
  // -40, the edge moves to 30 and the second centre lands at 60. A column starts at +90 and goes
  // down.
  float edge = vertical ? total / 2 : -total / 2;  // the top or the left end
  for (const auto& [child, extent] : items) {
    if (vertical) {
      child->localPosition.y = edge - extent / 2;
      edge -= extent + gap;
    } else {
      child->localPosition.x = edge + extent / 2;
      edge += extent + gap;
    }
  }
}

Made ButtonRow(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed(n.engine().CreateObject(n.name(), parent), n);
  const bool vertical = n.Bool("vertical", false);
  const float gap = n.Number("gap", ThemeNumber("row.gap"));
  // The row has no children yet when this kind runs, so the layout step is handed back for
  // BuildNode to call later. It sets just the coordinate along the row.
  return {o, o, [o, vertical, gap] { LayOutRow(*o, vertical, gap); }};
}

Made Camera(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed(n.engine().CreateObject(n.name(), parent), n);
  AddCamera(*o, n);
  return {o};
}

}  // namespace

void RegisterKitKinds() {
  // The initialiser runs on the first call alone. Registering a name replaces its builder, so a
  // repeat would undo a kind that another layer had put over one of these.
  static const bool once = [] {
    RegisterKind("group", Group);
    RegisterKind("rect", Rect);
    RegisterKind("text", Text);
    RegisterKind("picture", Picture);
    RegisterKind("blocker", Blocker);
    RegisterKind("shade", Shade);
    RegisterKind("frame", Frame);
    RegisterKind("button", Button);
    RegisterKind("buttonRow", ButtonRow);
    RegisterKind("camera", Camera);
    RegisterComponentOf<services::SoundManager>("SoundManager");
    return true;
  }();
  (void)once;
}

}  // namespace reversi::layout
