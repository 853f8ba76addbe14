// Builders of the pieces the dialogs over the title share: a sliding dialog
// frame, a button bound to a title handler with its caption pair, a number
// shown in a text field.
#pragma once

#include <string>

#include "front/front_layout.h"
#include "front/ss6_button_title.h"
#include "front/widget_builders.h"
#include "platform/engine.h"
#include "screens/number_display.h"

namespace reversi::front {

// BuildDialogFrame with a SlideInOut on the root moving the panel.
DialogFrame BuildSlidingDialog(platform::Engine& e, const std::string& name, platform::Vec2 size);

struct DialogButtonSpec {
  const char* name;
  const char* file;
  platform::Vec2 at;
  platform::Vec2 size;
  const char* text;  // key of the caption pair
  bool isLong;
  TitleHandler handler;
  int layerOffset = 0;  // screens::layer::CONFIRM on a confirmation over a dialog
};

// A title button on a dialog: its picture, touch target and caption pair;
// the controller of type C on the same object.
template <class C>
C* DialogButton(platform::Engine& e, platform::GameObject* parent, const DialogButtonSpec& spec,
                Objects& jpObjects, Objects& enObjects) {
  Widget w = WidgetObject(e, spec.name, parent, spec.at, spec.file,
                          screens::layer::WIDGET + spec.layerOffset);
  auto* button = w.object->AddComponent<SS6ButtonTitle>();
  button->isLongButton = spec.isLong;
  BindTitleButton(*button, spec.handler, spec.size);
  w.object->GetComponent<platform::TouchArea>()->order = screens::layer::WIDGET + spec.layerOffset;
  CaptionStyle style{spec.isLong ? 32.0f : 26.0f};
  style.order += spec.layerOffset;
  Captions(e, "Caption", w.object, {0, 2}, spec.text, style, jpObjects, enObjects);
  return w.object->AddComponent<C>();
}

// A number display: the count's digits in a text field.
screens::TextNumber* Number(platform::Engine& e, const std::string& name,
                            platform::GameObject* parent, platform::Vec2 at, float size,
                            unsigned rgb);

}  // namespace reversi::front
