/*
 * Turns a node's fields into a camera component, with the component's own defaults as fallbacks,
 * so a field left out changes nothing.
 */
#include "layout/camera_kind.h"

#include "services/angle.h"

namespace reversi::layout {

platform::Camera* AddCamera(platform::GameObject& o, LayoutNode& n) {
  auto* camera = o.AddComponent<platform::Camera>();
  camera->isMain = n.Bool("main", camera->isMain);
  camera->orthographic = n.Bool("orthographic", camera->orthographic);
  camera->canvas = n.Bool("canvas", camera->canvas);
  camera->fieldOfView = n.Number("fieldOfView", camera->fieldOfView);
  camera->orthographicSize = n.Number("orthographicSize", camera->orthographicSize);
  camera->background = n.Colour("background", camera->background);
  camera->clearBackground = n.Bool("clear", camera->clearBackground);
  // The orthographic flag has to be settled before this point, since the view setting takes its
  // opposite as its perspective flag.
  if (n.Bool("fitNarrow", false))
    o.AddComponent<services::CameraViewSetting>()->perspective = !camera->orthographic;
  return camera;
}

}  // namespace reversi::layout
