// The front screens' kinds of layout objects and behaviours, added to the
// layout format's own (layout/kit.h):
//   captions     a language pair of captions drawn by the animation player
//                (NAMEJp and NAMEEn, so that they hide with their widgets)
//   textBlock    a language pair of wrapped text fields (NAMEJp, NAMEEn)
//   widget       an object with its picture (assets/front/), and with
//                "button": "title" or "terms" a button of "size" calling
//                "handler" ("long", "large", "interactable", "rest");
//                "childrenOnPicture" puts the children under the picture
//   buttonCaption  a title button's caption in one language ("lang")
//   titleButton  a button of a dialog over the title: its picture (assets/front/), touch target
//                of "size", caption pair of "text" and the handler it calls
// and the behaviours DialogFocus (Tab, arrows, Enter, Escape), SplashManager,
// TermsManager, TitleManager and the widgets' controllers (SS6ControllerTitle,
// SS6ControllerOption, ...: a widget, title button or pill names its dialog's
// among its "components") for "components",
// beside the widget kit's (screens/layout_components.h).
#pragma once

#include "layout/layout.h"

namespace reversi::front {

// Registers the kinds and behaviours above (once).
void RegisterFrontLayout();

// The handlers of the title's and the terms' buttons by name ("OnVsAI",
// "OnDecide", ...), for layout::Build.
layout::BuildOptions FrontLayoutOptions();

}  // namespace reversi::front
