/*
 * Records that the terms are accepted, and saves this before the fade to the title scene starts,
 * so the choice is stored first.
 */
#include "screens/front/ss6_button_terms.h"

#include "screens/holders/option_data.h"
#include "screens/holders/save_manager.h"
#include "screens/transitions.h"

namespace reversi::screens {

void SS6ButtonTerms::OnDecide() {
  Release();
  PlayAcceptSE();
  OptionData::Instance()->SetIsDecideTerms(true);
  SaveManager::Require().SaveOptionData();
  StartSequence(FadeAndReplace(TITLE));
}

void SS6ButtonTerms::OnStart() { AcceptRelease(); }

}  // namespace reversi::screens
