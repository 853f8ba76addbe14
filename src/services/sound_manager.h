// SoundManager: the screen's music source and its sound effects, by the
// fourteen effect numbers; SEBox: the parent of the effect objects now
// playing, which survive a screen change unless PutOut() detaches them.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio.h"
#include "services/singleton.h"

namespace services {

class SoundManager : public SingletonComponent<SoundManager> {
 public:
  static constexpr int ACCEPT = 0;
  static constexpr int CANCEL = 1;
  static constexpr int PUT = 2;
  static constexpr int FLIP = 3;
  static constexpr int TACTICS_SML_POS = 4;
  static constexpr int TACTICS_SML_MID = 5;
  static constexpr int TACTICS_SML_NEG = 6;
  static constexpr int TACTICS_LAG_POS = 7;
  static constexpr int TACTICS_LAG_MID = 8;
  static constexpr int TACTICS_LAG_NEG = 9;
  static constexpr int PASS = 10;
  static constexpr int WIN = 11;
  static constexpr int LOSE = 12;
  static constexpr int DRAW = 13;

  // Empty lists are filled from the synthesized ClipBank: SE when the manager
  // is created, BGM on the first PlayBGM.
  std::vector<std::shared_ptr<platform::AudioClip>> BGM;
  std::vector<std::shared_ptr<platform::AudioClip>> SE;
  float duration = 1.0f;  // seconds of a fade-out and of a fade-in
  float interval = 0.5f;  // seconds of silence between them
  platform::AudioSource* bgmSource = nullptr;
  bool isMuteSE = false;

  void PlayBGM(int number);
  void StopBGM();
  void MuteBGM(bool isOn);
  void MuteSE(bool isOn) { isMuteSE = isOn; }
  // Starts the music change (fade out, silence, new music, fade in) and returns at once.
  platform::SequenceHandle FadeBGM(int number);
  // Plays an effect once on a new object "SE Object" at the position, under
  // the SEBox, destroyed after the clip's length; returns the object.
  platform::GameObject* PlaySE(int number, platform::Vec3 position = {});

  void Awake() override;
  void Start() override;

 private:
  platform::Sequence FadeSequence(int number);
};

class SEBox : public SingletonData<SEBox> {
 public:
  // Detaches every effect object from the box: they end with the current screen.
  void PutOut();
  void Start() override;
};

}  // namespace services
