/*
 * Supplies the settings code with random numbers from the engine's generator, looked up at each
 * draw.
 */
#include "screens/holders/setting_data.h"

#include "platform/engine.h"

namespace reversi::screens {

SettingData::SettingData()
    : data::SettingData([](int min, int maxExclusive) {
        return platform::Engine::Get().random().Range(min, maxExclusive);
      }) {}

void SettingData::Start() { object().SetName("SettingData"); }

}  // namespace reversi::screens
