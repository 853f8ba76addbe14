#include "holders/option_holder.h"

#include "holders/save_holder.h"
#include "platform/engine.h"

namespace reversi::holders {

OptionHolder::OptionHolder() : data::OptionData(SaveHolder::Require().files()) {
  // Until the terms are accepted the device's language is the person's, on
  // every start path (also straight into a scene).
  const platform::Engine* e = platform::Engine::Current();
  if (e && !IsDecideTerms()) SetIsLanguageJapanese(e->IsLanguageJapanese());
}

void OptionHolder::Start() { object().SetName("OptionData"); }

}  // namespace reversi::holders
