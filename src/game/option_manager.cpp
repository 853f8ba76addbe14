/*
 * Joins the option dialog's choices to the stored options. Start shows the stored values; the
 * Switch methods and ChangeAngle store a new one and, where something must follow at once, pass it
 * on to the sound, board, situation, help or angle object if it exists. The option is stored
 * before calls such as FixEffectOn and OnHelp, which are not given the new value.
 */
#include "game/option_manager.h"

#include "game/board_controller.h"
#include "game/holders.h"
#include "game/ss6_situation.h"
#include "game/tactics_help_manager.h"
#include "services/angle.h"
#include "services/sound_manager.h"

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

namespace {

void Select(const platform::Handle<OptionChoice>& choice, int index) {
  if (OptionChoice* c = choice.get()) c->Select(index);
}

}  // namespace

void OptionManager::Start() {
  const data::OptionData& option = Option();
  // In these pairs choice 0 is on and 1 is off, so a set "off" flag picks 1. Selecting does not
  // report back, so opening the dialog stores nothing.
  Select(bgmButton, option.IsBGMOff() ? 1 : 0);
  Select(seButton, option.IsSEOff() ? 1 : 0);
  Select(effectButton, option.IsEffectOff() ? 1 : 0);
  Select(hintButton, option.IsHintOff() ? 1 : 0);
  // A stored angle outside 0-2 is the 0-degree view, the third choice.
  const int angleNo = option.AngleNo();
  // The range is checked first because an index beyond the row would leave every pill off.
  Select(angleButton, angleNo >= 0 && angleNo <= 2 ? angleNo : 2);
  // Also over the game, so that the pair never shows a language not in use.
  Select(languageButton, option.IsLanguageJapanese() ? 0 : 1);
  ShowLanguage(jpObjects, enObjects);
}

void OptionManager::Update() {
  // SwitchLanguage only stores the option; this repeated call is what makes the dialog's texts
  // follow it.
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

// Stored as given, unlike the flags above: true means Japanese, so nothing is negated.
void OptionManager::SwitchLanguage(bool isOn) { Option().SetIsLanguageJapanese(isOn); }

// The option keeps the choice's number, while the angle manager is given the degrees derived from
// it.
void OptionManager::ChangeAngle(int angleNo) {
  Option().SetAngleNo(angleNo);
  if (services::AngleManager* angle = services::AngleManager::Instance())
    angle->ChangeAngle(data::OptionData::ViewAngleDegrees(angleNo));
}

void OptionManager::FilterOn(bool isOn) {
  if (filter) filter->SetActive(isOn);
}

void OptionManager::PlayCancelSE() {
  if (services::SoundManager* sound = services::SoundManager::Instance())
    sound->PlaySE(services::SoundManager::CANCEL, {0, 0, 0});
}

}  // namespace reversi::game
