// Music and sound effects.
#include "services/sound_manager.h"

#include <string>

#include "platform/log.h"

namespace services {

using namespace platform;

void SoundManager::Awake() {
  // BGM is taken from the bank when first played (its music is synthesized in the background).
  if (SE.empty()) SE = ClipBank::Get().effects();
  // Created in Awake because Start and the music methods use bgmSource without a null check.
  bgmSource = object().AddComponent<AudioSource>();
}

void SoundManager::Start() { bgmSource->loop = true; }

void SoundManager::PlayBGM(int number) {
  if (BGM.empty()) BGM = ClipBank::Get().music();
  // Checked before the source is touched, so a bad number leaves the current music playing; within
  // a fade the old music has already been stopped.
  if (number < 0 || number >= static_cast<int>(BGM.size())) {
    Log::Warning("PlayBGM: no music " + std::to_string(number));
    return;
  }
  bgmSource->clip = BGM[static_cast<size_t>(number)];
  bgmSource->Play();
}

void SoundManager::StopBGM() { bgmSource->Stop(); }
void SoundManager::MuteBGM(bool isOn) { bgmSource->mute = isOn; }

SequenceHandle SoundManager::FadeBGM(int number) { return StartSequence(FadeSequence(number)); }

Sequence SoundManager::FadeSequence(int number) {
  double t = 0;
  // With duration 1 and frames of 0.25 s the volume steps through 1, 0.75, 0.5 and 0.25, then
  // StopBGM ends the sound. A duration of 0 skips the loop and so the division.
  while (t < duration - 1e-9) {  // frame time compared with the epsilon of Seconds
    bgmSource->volume = static_cast<float>(1 - t / duration);
    co_await NextFrame{};
    t += engine().deltaTime();
  }
  StopBGM();
  co_await Seconds(interval);
  // The fade-in loop sets the volume to 0 before its first wait, so the new music does not start
  // at the level the fade-out left.
  PlayBGM(number);
  t = 0;
  while (t < duration - 1e-9) {  // frame time compared with the epsilon of Seconds
    bgmSource->volume = static_cast<float>(t / duration);
    co_await NextFrame{};
    t += engine().deltaTime();
  }
  // The loop ends before it writes full volume, so the last step is made here.
  bgmSource->volume = 1;
}

GameObject* SoundManager::PlaySE(int number, Vec3 position) {
  // A null entry is refused as well, since clip->length is read below.
  if (number < 0 || number >= static_cast<int>(SE.size()) || !SE[static_cast<size_t>(number)]) {
    Log::Warning("PlaySE: no sound effect " + std::to_string(number));
    return nullptr;
  }
  auto clip = SE[static_cast<size_t>(number)];
  GameObject* o = engine().CreateObject("SE Object");
  o->localPosition = position;
  auto* src = o->AddComponent<AudioSource>();
  src->mute = isMuteSE;
  src->clip = clip;
  src->Play();
  engine().Destroy(o, clip->length);
  // Instance() creates the box if there is none yet.
  o->SetParent(SEBox::Instance()->gameObject(), true);
  return o;
}

void SEBox::Start() { object().SetName("SEBox"); }

void SEBox::PutOut() {
  // Works on a copy of the list, because each SetParent takes a child out of the box during the
  // loop.
  std::vector<GameObject*> kids = object().children();
  for (GameObject* k : kids) k->SetParent(nullptr, true);
}

}  // namespace services
