#include "front/dialog_builders.h"

#include "platform/ui.h"
#include "screens/slide_in_out.h"

namespace reversi::front {

DialogFrame BuildSlidingDialog(platform::Engine& e, const std::string& name, platform::Vec2 size) {
  DialogFrame frame = BuildDialogFrame(e, name, size);
  auto* slide = frame.root->AddComponent<screens::SlideInOut>();
  slide->slide = frame.slide;
  slide->scene = frame.root;
  return frame;
}

screens::TextNumber* Number(platform::Engine& e, const std::string& name,
                            platform::GameObject* parent, platform::Vec2 at, float size,
                            unsigned rgb) {
  platform::GameObject* o =
      platform::CreateText(e, name, parent, at, "", size, platform::Color::Rgb(rgb));
  auto* text = o->GetComponent<platform::Text>();
  text->style.bold = true;
  text->order = screens::layer::CAPTION;
  return o->AddComponent<screens::TextNumber>();
}

}  // namespace reversi::front
