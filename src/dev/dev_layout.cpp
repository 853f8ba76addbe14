/*
 * Sets the build options the tools' layouts start from and moves their edge groups to the visible
 * edges.
 */
#include "dev/dev_layout.h"

#include "dev/dev_tools.h"

namespace reversi::dev {

layout::BuildOptions DevLayoutOptions() {
  layout::BuildOptions options;
  options.japanese = false;
  return options;
}

namespace {

// Every object named `name` at or below `o`.
void PlaceAll(platform::GameObject& o, const std::string& name, float y) {
  // Only y changes, and the search goes on below a match.
  if (o.name() == name) o.localPosition.y = y;
  for (platform::GameObject* child : o.children()) PlaceAll(*child, name, y);
}

}  // namespace

void AnchorToEdges(const platform::Engine& e, layout::Built& built) {
  // The canvas is centred on 0, so half its height is the top edge.
  const float edge = VisibleCanvasHalfSize(e).y;
  for (platform::GameObject* o : built.top) {
    PlaceAll(*o, "Top", edge);
    PlaceAll(*o, "Bottom", -edge);
  }
}

const std::string& DevText(const char* key) { return services::Texts(key).en; }

}  // namespace reversi::dev
