/*
 * Builds the shared base from its layout, after registering the components the layout may name.
 */
#include "screens/screen_base.h"

#include "layout/layout.h"
#include "screens/layout_components.h"

namespace reversi::screens {

void BuildScreenBase(platform::Engine& e) {
  RegisterKitComponents();
  layout::Build(e, "screen_base.json");
}

}  // namespace reversi::screens
