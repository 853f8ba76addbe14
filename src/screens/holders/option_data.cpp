#include "screens/holders/option_data.h"

#include "platform/engine.h"
#include "screens/holders/save_manager.h"

namespace reversi::screens {

OptionData::OptionData() : data::OptionData(SaveManager::Require().files()) {
  // Until the terms are accepted the device's language is the person's, on
  // every start path (also straight into a scene).
  const platform::Engine* e = platform::Engine::Current();
  if (e && !IsDecideTerms()) SetIsLanguageJapanese(e->IsLanguageJapanese());
}

void OptionData::Start() { object().SetName("OptionData"); }

}  // namespace reversi::screens
