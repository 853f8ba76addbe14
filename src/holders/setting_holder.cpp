/*
 * Hands the settings base a draw function that looks up the engine's generator at each call,
 * keeping no reference.
 */
#include "holders/setting_holder.h"

#include "platform/engine.h"

namespace reversi::holders {

SettingHolder::SettingHolder()
    : data::SettingData([](int min, int maxExclusive) {
        return platform::Engine::Get().random().Range(min, maxExclusive);
      }) {}

void SettingHolder::Start() { object().SetName("SettingData"); }

}  // namespace reversi::holders
