// The layout of the record dialog: a table of the twelve levels' wins,
// losses and draws, the clear button with its confirmation, and the back
// button.
#include <string>

#include "front/dialog_builders.h"
#include "front/front_scenes.h"
#include "front/games_page.h"
#include "front/record_manager.h"
#include "platform/ui.h"
#include "services/texts.h"

namespace reversi::front {

using platform::Engine;
using platform::GameObject;

namespace {

constexpr float kColumns[] = {-160, -30, 80, 180};  // level, win, lose, draw
constexpr float kFirstRow = 262;
constexpr float kRowStep = 42;

void Header(Engine& e, GameObject* panel, RecordManager& manager) {
  const char* keys[] = {"record.level", "setting.win", "setting.lose", "setting.draw"};
  for (size_t i = 0; i < 4; ++i)
    Captions(e, std::string("Header") + std::to_string(i), panel, {kColumns[i], 316}, keys[i],
             {20, colour::SOFT_TEXT}, manager.jpObjects, manager.enObjects);
}

screens::SS6Record* Line(Engine& e, GameObject* panel, int level) {
  GameObject* line = e.CreateObject("Level" + std::to_string(level), panel);
  line->localPosition = {0, kFirstRow - kRowStep * static_cast<float>(level - 1), 0};
  if (level % 2 == 1)
    platform::CreateImage(e, "Stripe", line, {0, 0}, {456, 38}, platform::Color::Rgb(0x1b4a3b), 8)
        ->GetComponent<platform::Image>()
        ->order = screens::layer::WIDGET;
  Caption(e, "LevelText", line, {kColumns[0], 0},
          services::Texts("common.level").jp + std::to_string(level), {22, colour::GOLD});
  auto* record = line->AddComponent<screens::SS6Record>();
  record->win = Number(e, "Win" + std::to_string(level), line, {kColumns[1], 0}, 24, colour::TEXT);
  record->lose =
      Number(e, "Lose" + std::to_string(level), line, {kColumns[2], 0}, 24, colour::TEXT);
  record->draw =
      Number(e, "Draw" + std::to_string(level), line, {kColumns[3], 0}, 24, colour::TEXT);
  return record;
}

// The question over the dialog before every level's records are cleared:
// its own blocker and plate, drawn above the dialog.
void Confirm(Engine& e, GameObject* root, RecordManager& manager) {
  GameObject* confirm = e.CreateObject("ClearConfirm", root);
  platform::CreateTouchBlocker(e, "Blocker", confirm, {2000, 3000},
                               screens::layer::DIALOG + screens::layer::CONFIRM);
  platform::CreateImage(e, "Dim", confirm, {0, 0}, {2000, 3000},
                        platform::Color::Rgb(0x000000, 0.5f), 0)
      ->GetComponent<platform::Image>()
      ->order = screens::layer::DIALOG + screens::layer::CONFIRM;
  platform::CreateImage(e, "Edge", confirm, {0, 0}, {446, 286},
                        platform::Color::Rgb(colour::PANEL_EDGE), 26)
      ->GetComponent<platform::Image>()
      ->order = screens::layer::DIALOG + screens::layer::CONFIRM;
  platform::CreateImage(e, "Plate", confirm, {0, 0}, {440, 280},
                        platform::Color::Rgb(colour::PANEL), 24)
      ->GetComponent<platform::Image>()
      ->order = screens::layer::DIALOG + screens::layer::CONFIRM;
  CaptionStyle question{24};
  question.order += screens::layer::CONFIRM;
  Captions(e, "Question", confirm, {0, 70}, "record.confirm", question, manager.jpObjects,
           manager.enObjects);
  CaptionStyle note{20, colour::SOFT_TEXT, false};
  note.order += screens::layer::CONFIRM;
  Captions(e, "Note", confirm, {0, 28}, "record.confirm.note", note, manager.jpObjects,
           manager.enObjects);
  const DialogButtonSpec clear{"ConfirmClearButton",
                               "button_clear.json",
                               {-100, -70},
                               {180, 72},
                               "record.confirm.clear",
                               false,
                               &SS6ButtonTitle::OnConfirmClear,
                               screens::layer::CONFIRM};
  const DialogButtonSpec cancel{"CancelClearButton",
                                "button_back.json",
                                {100, -70},
                                {180, 72},
                                "record.confirm.cancel",
                                false,
                                &SS6ButtonTitle::OnCancelClear,
                                screens::layer::CONFIRM};
  for (const DialogButtonSpec& spec : {clear, cancel})
    manager.confirmButton.push_back(
        DialogButton<SS6ControllerRecord>(e, confirm, spec, manager.jpObjects, manager.enObjects));
  confirm->SetActive(false);
  manager.confirm = confirm;
}

}  // namespace

void BuildRecord(Engine& e) {
  DialogFrame frame = BuildSlidingDialog(e, "RecordDialog", {500, 850});
  GameObject* panel = frame.slide;
  auto* manager = frame.root->AddComponent<RecordManager>();
  Captions(e, "Heading", panel, {0, 374}, "record.title", {34}, manager->jpObjects,
           manager->enObjects);
  Header(e, panel, *manager);
  for (int level = 1; level <= 12; ++level) manager->record.push_back(Line(e, panel, level));
  const DialogButtonSpec clear{
      "ClearButton", "button_clear.json",     {-105, -330}, {180, 72}, "record.clear",
      false,         &SS6ButtonTitle::OnClear};
  const DialogButtonSpec back{"BackButton",
                              "button_back.json",
                              {105, -330},
                              {180, 72},
                              "common.back",
                              false,
                              &SS6ButtonTitle::OnBackFromRecord};
  for (const DialogButtonSpec& spec : {clear, back})
    manager->button.push_back(
        DialogButton<SS6ControllerRecord>(e, panel, spec, manager->jpObjects, manager->enObjects));
  GamesButton(e, panel);
  Confirm(e, panel, *manager);
}

}  // namespace reversi::front
