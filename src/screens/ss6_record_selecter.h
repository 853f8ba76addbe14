// The record displays: SS6RecordSelecter shows one level's picture and its
// wins, losses and draws, each capped at 99 (the setting dialog);
// SS6Record shows a level's counts unlimited (the record dialog).
#pragma once

#include "data/save_records.h"
#include "screens/number_display.h"
#include "screens/ss6_level_selecter.h"

namespace reversi::screens {

class SS6RecordSelecter : public platform::Component {
 public:
  static constexpr int MAX_SHOWN = 99;

  NumberDisplay* ssWin = nullptr;
  NumberDisplay* ssLose = nullptr;
  NumberDisplay* ssDraw = nullptr;
  SS6LevelSelecter* levelSelecter = nullptr;  // found among its children at creation

  // The level's picture and counts from holders::RecordHolder (index 0 to 11).
  void DisplayRecord(int level);
  void Awake() override { levelSelecter = object().GetComponentInChildren<SS6LevelSelecter>(true); }
};

class SS6Record : public platform::Component {
 public:
  NumberDisplay* win = nullptr;
  NumberDisplay* lose = nullptr;
  NumberDisplay* draw = nullptr;

  void DisplayRecord(const data::LevelRecord& record);
};

}  // namespace reversi::screens
