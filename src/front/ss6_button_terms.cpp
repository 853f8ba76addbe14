/*
 * Consent is set in OptionHolder before the options are saved, because the next start reads it
 * from there to choose between terms and title.
 */
#include "front/ss6_button_terms.h"

#include "holders/option_holder.h"
#include "holders/save_holder.h"
#include "screens/transitions.h"

namespace reversi::front {

void SS6ButtonTerms::OnDecide() {
  Release();
  PlayAcceptSE();
  holders::OptionHolder::Instance()->SetIsDecideTerms(true);
  holders::SaveHolder::Require().SaveOptionData();
  StartSequence(screens::FadeAndReplace(TITLE));
}

void SS6ButtonTerms::OnStart() { AcceptRelease(); }

}  // namespace reversi::front
