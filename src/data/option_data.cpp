/*
 * Loads the options at construction and saves them through the same manager, which must outlive
 * this object.
 */
#include "data/option_data.h"

namespace reversi::data {

OptionData::OptionData(SaveManager& saveManager)
    : data(saveManager.LoadOptionData()), saveManager_(&saveManager) {}

bool OptionData::Save() { return saveManager_->SaveOptionData(data); }

void OptionData::OnApplicationPause(bool paused) {
  if (paused) Save();
}

}  // namespace reversi::data
