// What the developer tools' layouts share (assets/layouts/abort_test.json,
// watch.json, dev_tools.json): the kit's kinds of objects, texts in English
// (the tools speak the language of their log in either language of the
// game), and the groups "Top" and "Bottom" held at the edges of the canvas
// the screen shows.
#pragma once

#include <string>

#include "layout/layout.h"

namespace reversi::dev {

layout::BuildOptions DevLayoutOptions();
// Puts the built groups "Top" and "Bottom" (either may be left out) at the
// visible canvas's top and bottom edges.
void AnchorToEdges(const platform::Engine& e, layout::Built& built);
// A text of the table as the tools show it.
const std::string& DevText(const char* key);

}  // namespace reversi::dev
