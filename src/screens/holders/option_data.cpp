#include "screens/holders/option_data.h"

#include "screens/holders/save_manager.h"

namespace reversi::screens {

OptionData::OptionData() : data::OptionData(SaveManager::Require().files()) {}

void OptionData::Start() { object().SetName("OptionData"); }

}  // namespace reversi::screens
