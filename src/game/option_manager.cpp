#include "game/option_manager.h"

#include "services/angle.h"
#include "game/board_controller.h"
#include "game/holders.h"
#include "services/sound_manager.h"
#include "game/ss6_situation.h"
#include "game/tactics_help_manager.h"

namespace reversi::game {

void ShowLanguage(const std::vector<platform::Handle<platform::GameObject>>& jpObjects,
                  const std::vector<platform::Handle<platform::GameObject>>& enObjects) {
  const bool japanese = Option().IsLanguageJapanese();
  for (const auto& o : jpObjects) {
    if (o) o->SetActive(japanese);
  }
  for (const auto& o : enObjects) {
    if (o) o->SetActive(!japanese);
  }
}

void OptionManager::Update() {
  ShowLanguage(jpObjects, enObjects);
  state_ = State::ACTIVE;
}

void OptionManager::SwitchBGM(bool isOn) {
  Option().SetIsBGMOff(!isOn);
  if (services::SoundManager* sound = services::SoundManager::Instance()) sound->MuteBGM(!isOn);
}

void OptionManager::SwitchSE(bool isOn) {
  Option().SetIsSEOff(!isOn);
  if (services::SoundManager* sound = services::SoundManager::Instance()) sound->MuteSE(!isOn);
}

void OptionManager::SwitchEffect(bool isOn) {
  const bool off = !isOn;
  Option().SetIsEffectOff(off);
  if (BoardController* board = BoardController::Instance()) board->FixEffectOn();
  if (SS6Situation* situation = SS6Situation::Instance()) situation->SetHide(off);
  if (TacticsHelpManager* help = TacticsHelpManager::Instance()) help->OnHelp();
}

void OptionManager::SwitchHint(bool isOn) {
  Option().SetIsHintOff(!isOn);
  if (BoardController* board = BoardController::Instance()) board->MobilityEffectOn();
}

void OptionManager::SwitchLanguage(bool isOn) { Option().SetIsLanguageJapanese(isOn); }

void OptionManager::ChangeAngle(int angleNo) {
  Option().SetAngleNo(angleNo);
  if (services::AngleManager* angle = services::AngleManager::Instance()) angle->ChangeAngle(data::OptionData::ViewAngleDegrees(angleNo));
}

void OptionManager::FilterOn(bool isOn) {
  if (filter) filter->SetActive(isOn);
}

void OptionManager::PlayCancelSE() {
  if (services::SoundManager* sound = services::SoundManager::Instance()) sound->PlaySE(services::SoundManager::CANCEL, {0, 0, 0});
}

}  // namespace reversi::game
