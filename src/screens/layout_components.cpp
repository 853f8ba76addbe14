/*
 * Adds the widget kinds, the three behaviours and the sceneFade kind to the layout registry, so
 * that a layout can name them.
 */
#include "screens/layout_components.h"

#include "layout/node.h"
#include "screens/filter.h"
#include "screens/scene_fade.h"
#include "screens/scene_unload.h"
#include "screens/slide_in_out.h"
#include "screens/widgets.h"

namespace reversi::screens {

void RegisterKitComponents() {
  // The initialiser of a static runs on the first call only, so each screen's builder may call
  // this without registering anything twice.
  static const bool once = [] {
    RegisterWidgetKinds();
    layout::RegisterComponentOf<SceneUnload>("SceneUnload");
    layout::RegisterComponent("SlideInOut", [](layout::LayoutNode&, const layout::Made& m) {
      auto* slide = m.object->AddComponent<SlideInOut>();
      slide->slide = m.content;
      slide->scene = m.object;
    });
    layout::RegisterComponentOf<Filter>("Filter");
    layout::RegisterKind("sceneFade", [](layout::LayoutNode& n, platform::GameObject*) {
      return layout::Made{CreateSceneFade(n.engine(), n.Colour("colour", {}))};
    });
    return true;
  }();
  (void)once;
}

}  // namespace reversi::screens
