// Mixer start-up with the dummy-driver fallback, in-memory WAV clips, sources.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {
bool g_open = false;
std::string g_driver;
std::vector<AudioClip*> g_prepared;  // clips holding a chunk
constexpr int kChannels = 32;

void Put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x & 255));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>((x >> (8 * i)) & 255));
}
void PutTag(std::vector<uint8_t>& v, const char* t) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(t[i]));
}

bool OpenMixer() {
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16LSB, 2, 1024) != 0) return false;
  Mix_AllocateChannels(kChannels);
  const char* d = SDL_GetCurrentAudioDriver();
  g_driver = d ? d : "";
  return true;
}
}  // namespace

AudioClip::~AudioClip() {
  if (chunk) Mix_FreeChunk(chunk);
  std::erase(g_prepared, this);
}

std::shared_ptr<AudioClip> MakeClip(std::string name, const std::vector<float>& s) {
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->samples.reserve(s.size());
  for (float x : s) {
    float y = x > 1 ? 1 : (x < -1 ? -1 : x);
    c->samples.push_back(static_cast<int16_t>(std::lround(y * 32767)));
  }
  c->length = static_cast<float>(s.size()) / kSampleRate;
  return c;
}

bool Audio::Init() {
  if (g_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) {
    g_open = true;
  } else {
    Log::Info(std::string("audio: no sound device (") + SDL_GetError() +
              "), using the dummy driver");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) {
      g_open = true;
    } else {
      Log::Warning(std::string("audio: silent (") + SDL_GetError() + ")");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  return g_open;
}

void Audio::Shutdown() {
  if (!g_open) return;
  Mix_HaltChannel(-1);
  // Chunks still held by clips are freed here; the clips forget them.
  for (AudioClip* c : g_prepared) {
    Mix_FreeChunk(c->chunk);
    c->chunk = nullptr;
  }
  g_prepared.clear();
  g_open = false;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::available() { return g_open; }
std::string Audio::driver() { return g_open ? g_driver : ""; }

void Audio::Prepare(AudioClip& clip) {
  if (!g_open || clip.chunk) return;
  if (clip.wav.empty()) {
    auto& v = clip.wav;
    uint32_t bytes = static_cast<uint32_t>(clip.samples.size() * 2);
    PutTag(v, "RIFF");
    Put32(v, 36 + bytes);
    PutTag(v, "WAVE");
    PutTag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, 1);
    Put32(v, kSampleRate);
    Put32(v, kSampleRate * 2);
    Put16(v, 2);
    Put16(v, 16);
    PutTag(v, "data");
    Put32(v, bytes);
    for (int16_t s : clip.samples) Put16(v, static_cast<uint16_t>(s));
  }
  clip.chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size())), 1);
  if (!clip.chunk)
    Log::Warning("audio: cannot load clip " + clip.name + ": " + Mix_GetError());
  else
    g_prepared.push_back(&clip);
}

int Audio::Play(AudioClip& clip, bool loop, float volume) {
  if (!g_open) return -1;
  Prepare(clip);
  if (!clip.chunk) return -1;
  int ch = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
  return ch;
}

void Audio::SetVolume(int channel, float volume) {
  if (g_open && channel >= 0)
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
}

void Audio::Stop(int channel) {
  if (g_open && channel >= 0) Mix_HaltChannel(channel);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  playing_ = true;
  time_ = 0;
  channel_ = Audio::Play(*clip, loop, effectiveVolume());
  applied_ = effectiveVolume();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c) {
  clip = std::move(c);
  bool l = loop;
  loop = false;
  Play();
  loop = l;
}

void AudioSource::Stop() {
  if (channel_ >= 0 && clip && clip->chunk && Mix_GetChunk(channel_) == clip->chunk)
    Audio::Stop(channel_);
  channel_ = -1;
  playing_ = false;
}

void AudioSource::Apply() {
  float v = effectiveVolume();
  if (v != applied_ && channel_ >= 0) {
    if (clip && clip->chunk && Mix_GetChunk(channel_) == clip->chunk) Audio::SetVolume(channel_, v);
    applied_ = v;
  }
}

void AudioSource::Update() {
  if (!playing_ || !clip) return;
  time_ += engine().deltaTime();
  if (time_ >= clip->length - 1e-9) {
    if (loop && clip->length > 0) {
      time_ = std::fmod(time_, static_cast<double>(clip->length));
    } else {
      playing_ = false;
      channel_ = -1;
      return;
    }
  }
  Apply();
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform
