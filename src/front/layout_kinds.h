// The front screens' kinds of layout objects and behaviours, added to the
// layout format's own (layout/kit.h):
//   captions     a language pair of captions drawn by the animation player
//                (NAMEJp and NAMEEn, so that they hide with their widgets)
//   textBlock    a language pair of wrapped text fields (NAMEJp, NAMEEn)
//   titleButton  a title button: its picture (assets/front/), touch target
//                of "size", caption pair of "text", the handler it calls
//                and its "controller" (the dialog's controller type)
// and the behaviour DialogFocus (Tab, arrows, Enter, Escape) for "components",
// beside the widget kit's (screens/layout_components.h).
#pragma once

#include "layout/layout.h"

namespace reversi::screens {

// Registers the kinds and behaviours above (once).
void RegisterFrontLayout();

// The handlers of the title's buttons by name ("OnVsAI", ...), with the
// language of the device, for layout::Build.
layout::BuildOptions TitleLayoutOptions();

}  // namespace reversi::screens
