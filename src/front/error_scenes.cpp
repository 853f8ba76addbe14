// The layouts of the two network error dialogs over the title: a heading, a
// short explanation and an OK button, removed by name by that button.
#include "front/dialog_builders.h"
#include "front/error_managers.h"
#include "front/front_scenes.h"
#include "front/text_block.h"
#include "services/texts.h"

namespace reversi::screens {

using platform::Engine;
using platform::GameObject;

namespace {

struct ErrorTexts {
  const char* name;
  const char* title;
  const char* body;
};

void Body(Engine& e, GameObject* panel, const char* key, Objects& jpObjects, Objects& enObjects) {
  const services::Wording& t = services::Texts(key);
  for (bool japanese : {true, false}) {
    GameObject* o = e.CreateObject(japanese ? "BodyJp" : "BodyEn", panel);
    o->localPosition = {0, 40, 0};
    auto* block = o->AddComponent<TextBlock>();
    block->text = t.In(japanese);
    block->width = 420;
    block->style.size = 20;
    block->color = platform::Color::Rgb(0xe8f3ee);
    block->order = layer::CAPTION;
    (japanese ? jpObjects : enObjects).emplace_back(o);
  }
}

// Builds the dialog; returns the OK button's controller.
template <class Controller>
Controller* BuildError(Engine& e, const ErrorTexts& texts, TitleHandler handler, Objects& jpObjects,
                       Objects& enObjects, GameObject** root) {
  DialogFrame frame = BuildDialogFrame(e, texts.name, {460, 380});
  *root = frame.root;
  Captions(e, "Heading", frame.slide, {0, 124}, texts.title, {32, colour::GOLD}, jpObjects, enObjects);
  Body(e, frame.slide, texts.body, jpObjects, enObjects);
  const DialogButtonSpec ok{"OkButton", "button_ok.json", {0, -112}, {220, 76}, "common.ok", false, handler};
  return DialogButton<Controller>(e, frame.slide, ok, jpObjects, enObjects);
}

}  // namespace

void BuildConnectionError(Engine& e) {
  GameObject* root = nullptr;
  Objects jp, en;
  auto* button = BuildError<SS6ControllerConnectionError>(
      e, {"ConnectionErrorDialog", "connection.title", "connection.body"}, &SS6ButtonTitle::OnBackFromConnectionError,
      jp, en, &root);
  auto* manager = root->AddComponent<ConnectionErrorManager>();
  manager->button = {button};
  manager->jpObjects = std::move(jp);
  manager->enObjects = std::move(en);
}

void BuildSigninError(Engine& e) {
  GameObject* root = nullptr;
  Objects jp, en;
  auto* button = BuildError<SS6ControllerSigninError>(e, {"SigninErrorDialog", "signin.title", "signin.body"},
                                                      &SS6ButtonTitle::OnBackFromSigninError, jp, en, &root);
  auto* manager = root->AddComponent<SigninErrorManager>();
  manager->button = {button};
  manager->jpObjects = std::move(jp);
  manager->enObjects = std::move(en);
}

}  // namespace reversi::screens
