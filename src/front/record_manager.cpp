/*
 * The record table is filled once, on the first update after Awake, and again when DisplayRecord
 * is called from outside. The language objects are switched on every update, so a changed option
 * shows without reopening the dialog.
 */
#include "front/record_manager.h"

#include "front/setting_manager.h"
#include "holders/record_holder.h"

namespace reversi::front {

void RecordManager::Update() {
  ShowLanguage(jpObjects, enObjects);
  if (state != State::INIT) return;
  DisplayRecord();
  for (SS6ControllerRecord* b : button)
    if (b) b->InitButton();
  state = State::ACTIVE;
}

void RecordManager::ShowConfirm(bool show) {
  if (!confirm) return;
  confirm->SetActive(show);
  if (show)
    for (SS6ControllerRecord* b : confirmButton)
      if (b) b->InitButton();
}

void RecordManager::DisplayRecord() {
  const auto& records = holders::RecordHolder::Instance()->data.records;
  // Stops at the shorter list; a null row is skipped without shifting the levels after it.
  for (size_t i = 0; i < record.size() && i < records.size(); ++i)
    if (record[i]) record[i]->DisplayRecord(records[i]);
}

}  // namespace reversi::front
