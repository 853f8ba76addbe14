// Sound: clips synthesized in code, played by AudioSource components through
// SDL_mixer channels. Without a sound device the mixer falls back to SDL's
// dummy driver; if even that fails the game runs silent. Playing state and
// clip time follow the frame clock, so they are the same with or without a
// device (and deterministic headless).
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Mix_Chunk;

namespace platform {

struct AudioClip {
  std::string name;
  std::vector<int16_t> samples;  // mono, 44100 Hz
  float length = 0;              // seconds
  Mix_Chunk* chunk = nullptr;    // loaded once the mixer is open
  std::vector<uint8_t> wav;      // in-memory WAV image the chunk was made from
  ~AudioClip();
};

constexpr int kSampleRate = 44100;
// Makes a clip from float samples in [-1, 1].
std::shared_ptr<AudioClip> MakeClip(std::string name, const std::vector<float>& samples);

class Audio {
 public:
  // Opens the mixer (SDL_AUDIODRIVER as set, else the default device, falling
  // back to the dummy driver). Returns false and stays silent if both fail.
  static bool Init();
  static void Shutdown();
  static bool available();
  static std::string driver();
  // Loads the clip into the mixer if it is open (idempotent).
  static void Prepare(AudioClip& clip);
  static int Play(AudioClip& clip, bool loop, float volume);  // channel, -1 if silent
  static void SetVolume(int channel, float volume);
  static void Stop(int channel);
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  bool playOnAwake = false;

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> c);
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return static_cast<float>(time_); }
  // The volume actually heard (0 while muted).
  float effectiveVolume() const { return mute ? 0 : volume; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Apply();
  bool playing_ = false;
  double time_ = 0;
  int channel_ = -1;
  float applied_ = -1;
};

// The game's clips, synthesized once (effects by the SoundManager numbers
// 0-13, music 0 title/game, 1-3 the late-game tunes). The effects are made
// at once, the music on a background thread; music() waits for it.
class ClipBank {
 public:
  static ClipBank& Get();
  ~ClipBank();
  const std::vector<std::shared_ptr<AudioClip>>& effects() const { return effects_; }
  const std::vector<std::shared_ptr<AudioClip>>& music() const;
  double synthesisMilliseconds() const { return ms_; }  // of the effects

 private:
  ClipBank();
  std::vector<std::shared_ptr<AudioClip>> effects_;
  std::shared_future<std::vector<std::shared_ptr<AudioClip>>> music_;
  double ms_ = 0;
};

}  // namespace platform
