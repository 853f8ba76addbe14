#include "front/ss6_button_terms.h"

#include "holders/option_holder.h"
#include "holders/save_holder.h"
#include "screens/transitions.h"

namespace reversi::screens {

void SS6ButtonTerms::OnDecide() {
  Release();
  PlayAcceptSE();
  holders::OptionHolder::Instance()->SetIsDecideTerms(true);
  holders::SaveHolder::Require().SaveOptionData();
  StartSequence(FadeAndReplace(TITLE));
}

void SS6ButtonTerms::OnStart() { AcceptRelease(); }

}  // namespace reversi::screens
