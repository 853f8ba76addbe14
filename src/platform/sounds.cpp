// The game's sounds, synthesized at start-up: a small wavetable synthesizer
// (sine, triangle, soft square and plucked voices with attack/decay
// envelopes), fourteen effects and four looping tunes whose notes wrap
// around the loop point so that the loops are seamless.
#include <chrono>
#include <cmath>
#include <future>
#include <vector>

#include "platform/audio.h"

namespace platform {
namespace {

constexpr int kTable = 4096;
// Built at first use; the language makes this initialization thread-safe, which matters because
// effects and music are synthesized on different threads.
const std::vector<float>& SineTable() {
  static std::vector<float> t = [] {
    std::vector<float> v(kTable);
    for (int i = 0; i < kTable; ++i) v[i] = std::sin(2 * kPi * i / kTable);
    return v;
  }();
  return t;
}

enum class Wave { Sine, Triangle, Square, Pluck, Bell };

// phase in [0, 1) cycles.
inline float Osc(Wave w, float f) {
  const float* t = SineTable().data();
  // The mask wraps the index because kTable is a power of two, so multiples of the phase need no
  // reduction: p = 1.25 gives 5120, masked to 1024, the peak of the sine.
  auto sn = [t](float p) { return t[static_cast<uint32_t>(p * kTable) & (kTable - 1)]; };
  switch (w) {
    case Wave::Sine:
      return sn(f);
    case Wave::Triangle:
      // Rises from -1 at f = 0 to 1 at 0.5, then falls back to -1.
      return f < 0.5f ? 4 * f - 1 : 3 - 4 * f;
    case Wave::Square:
      // Three odd harmonics give the square character without the hard edges of a true square
      // wave.
      return 0.8f * sn(f) + 0.27f * sn(3 * f) + 0.16f * sn(5 * f);
    case Wave::Pluck:
      return 0.7f * sn(f) + 0.25f * sn(2 * f) + 0.1f * sn(3 * f);
    case Wave::Bell:
      return 0.6f * sn(f) + 0.3f * sn(2.76f * f) + 0.15f * sn(5.4f * f);
  }
  return 0;
}

// Notes and noise are added into buf, so overlapping sounds mix. Add everything first, then call
// Done.
struct Track {
  std::vector<float> buf;
  bool wrap = false;
  explicit Track(double seconds, bool w = false)
      : buf(static_cast<size_t>(seconds * kSampleRate), 0), wrap(w) {}
  // A note: frequency may glide to f1; envelope: linear attack, exponential decay (decay = seconds
  // to -60 dB).
  void Note(double start, double dur, double f0, float amp, Wave w, double attack = 0.005,
            double decay = 0, double f1 = 0) {
    // Without a target frequency the pitch stays constant.
    if (f1 <= 0) f1 = f0;
    const double release = 0.03;
    // The 0.03 s release comes on top of dur, so a track needs that much room after its last note,
    // or wrap, to keep the tail.
    size_t n = static_cast<size_t>((dur + release) * kSampleRate);
    size_t s0 = static_cast<size_t>(start * kSampleRate);
    // The added 1 keeps the attack division valid for an attack of 0.
    size_t na = static_cast<size_t>(attack * kSampleRate) + 1,
           nd = static_cast<size_t>(dur * kSampleRate);
    // Envelope and frequency glide advanced per sample by constant factors.
    double k = decay > 0 ? std::exp(-6.9 / (decay * kSampleRate)) : 1.0;
    // exp(-6.9) is about 0.001, or -60 dB, so multiplying by k on each sample brings env there
    // after decay seconds. With k = 1 the level holds.
    double env = 1, phase = 0;
    double inc0 = f0 / kSampleRate,
           dinc = nd > 0 ? (f1 - f0) / kSampleRate / static_cast<double>(nd) : 0;
    double inc = inc0;
    for (size_t i = 0; i < n; ++i) {
      phase += inc;
      // Keeps the phase in the range that Osc expects, the triangle above all, which does not wrap
      // by itself.
      if (phase >= 1) phase -= std::floor(phase);
      // The glide ends with dur; the release keeps the final pitch.
      if (i < nd) inc += dinc;
      double e = env * (i < na ? static_cast<double>(i) / static_cast<double>(na) : 1.0);
      // Fades linearly to zero after dur, so that the note does not end in a click. fmax stops
      // rounding from making the factor negative.
      if (i > nd) e *= std::fmax(0.0, 1 - static_cast<double>(i - nd) / (release * kSampleRate));
      env *= k;
      size_t at = s0 + i;
      if (at >= buf.size()) {
        if (!wrap) break;
        // In a loop of 10000 samples, sample 150 of a note starting at 9900 lands at 50, so the
        // tail sounds over the beginning of the loop.
        at %= buf.size();
      }
      buf[at] += static_cast<float>(amp * e) * Osc(w, static_cast<float>(phase));
    }
  }
  // A noise burst is cut at the end of the buffer, even in a wrapping track. Equal seeds give
  // equal noise, so the sounds are the same on each run.
  void Noise(double start, double dur, float amp, uint32_t seed) {
    size_t n = static_cast<size_t>(dur * kSampleRate),
           s0 = static_cast<size_t>(start * kSampleRate);
    uint32_t x = seed;
    float lp = 0;
    for (size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
      // Relies on unsigned arithmetic wrapping at 32 bits. Bits 8 to 23 then become a value from
      // -1 to just below 1.
      x = x * 1664525u + 1013904223u;
      float r = static_cast<float>((x >> 8) & 0xffff) / 32768.0f - 1;
      // A one-pole low-pass: each sample moves 35% of the way to the new random value, which dulls
      // the hiss.
      lp += 0.35f * (r - lp);
      double t = static_cast<double>(i) / kSampleRate;
      // Decays to about a thousandth over dur.
      buf[s0 + i] += static_cast<float>(amp * lp * std::exp(-6.9 * t / dur));
    }
  }
  // Scales buf in place, so a second call would scale again. Loud mixes are brought down to gain,
  // quiet ones are not raised to it: with gain 0.8 a peak of 2 becomes 0.8, and a peak of 0.5
  // becomes 0.4.
  std::vector<float> Done(float gain = 1) {
    float peak = 0;
    for (float v : buf) peak = std::fmax(peak, std::fabs(v));
    float k = peak > 0 ? gain / std::fmax(peak, 1.0f) : 1;
    for (float& v : buf) v *= k;
    return buf;
  }
};

// Note 69 is 440 Hz and 12 steps double it: 81 gives 880 Hz.
double Midi(int n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

// Plays the notes one after another. The extra 0.12 s holds the last release: two notes at 0.055 s
// make a 0.23 s clip.
std::vector<float> Blip(std::vector<int> notes, double step, Wave w, float amp = 0.5f) {
  Track t(step * static_cast<double>(notes.size()) + 0.12);
  for (size_t i = 0; i < notes.size(); ++i)
    t.Note(step * static_cast<double>(i), step * 0.9, Midi(notes[i]), amp, w, 0.003, step * 2.5);
  return t.Done(0.8f);
}

// A run of single notes, then all chord notes together. Three notes at step 0.07 put the chord at
// 0.21 s; with hold 0.3 the clip lasts 0.71 s.
std::vector<float> Chime(std::vector<int> arp, std::vector<int> chord, double step, double hold,
                         float gain) {
  double chordAt = step * static_cast<double>(arp.size());
  Track t(chordAt + hold + 0.2);
  // Each note lasts one and a half steps and so overlaps the next.
  for (size_t i = 0; i < arp.size(); ++i)
    t.Note(step * static_cast<double>(i), step * 1.5, Midi(arp[i]), 0.35f, Wave::Bell, 0.004,
           step * 4);
  for (int n : chord) {
    t.Note(chordAt, hold, Midi(n), 0.22f, Wave::Triangle, 0.02, hold * 1.2);
    // A quieter, shorter note an octave higher brightens the start of the chord.
    t.Note(chordAt, hold * 0.6, Midi(n + 12), 0.08f, Wave::Bell, 0.01, hold);
  }
  return t.Done(gain);
}

// A looping tune: chords (pad + bass on each beat), a melody, a soft beat.
std::vector<float> Tune(double bpm, const std::vector<std::vector<int>>& chords,
                        const std::vector<std::pair<int, double>>& melody, Wave lead, float beat) {
  // Bars have four beats: at 96 bpm a beat is 0.625 s and a bar 2.5 s, so four chords loop after
  // 10 s.
  double beatLen = 60.0 / bpm;
  double bar = beatLen * 4;
  Track t(bar * static_cast<double>(chords.size()), true);
  for (size_t b = 0; b < chords.size(); ++b) {
    double s = bar * static_cast<double>(b);
    for (int n : chords[b]) t.Note(s, bar * 0.95, Midi(n), 0.07f, Wave::Triangle, 0.25, bar * 1.6);
    for (int k = 0; k < 4; ++k) {
      // The bass repeats the first note of the chord an octave lower, so each chord needs at least
      // one note, with the bass note first.
      t.Note(s + k * beatLen, beatLen * 0.8, Midi(chords[b][0] - 12), 0.16f, Wave::Pluck, 0.004,
             beatLen * 1.4);
      // Even beats get their noise half a beat late, odd ones on the beat: 0.5, 1, 2.5 and 3
      // within a bar. Zero leaves the noise out.
      if (beat > 0)
        t.Noise(s + k * beatLen + (k % 2 ? 0 : beatLen / 2), 0.05, beat,
                1234u + static_cast<uint32_t>(b * 4 + k));
    }
  }
  double at = 0;
  // The lengths should add up to four beats per chord, as the 16 beats over four chords do below;
  // a longer melody would wrap over its own beginning.
  for (auto [n, beats] : melody) {
    // Note 0 is a rest: nothing is played, but time still advances.
    if (n > 0) t.Note(at, beats * beatLen * 0.9, Midi(n), 0.16f, lead, 0.01, beats * beatLen * 2.2);
    at += beats * beatLen;
  }
  return t.Done(0.55f);
}

}  // namespace

ClipBank& ClipBank::Get() {
  static ClipBank bank;
  return bank;
}

// The effects are ready when the constructor returns, while the slower tunes are made on another
// thread. ms_ therefore measures the effects alone.
ClipBank::ClipBank() {
  auto t0 = std::chrono::steady_clock::now();
  auto fx = [this](const char* name, std::vector<float> s) {
    effects_.push_back(MakeClip(name, s));
  };
  fx("accept", Blip({84, 91}, 0.055, Wave::Sine));
  fx("cancel", Blip({79, 72}, 0.06, Wave::Sine));
  {
    // The track is just long enough: the 0.06 s note and its 0.03 s release end at 0.09 s. The
    // pitch drops from 190 to 120 Hz under the noise.
    Track t(0.1);
    t.Noise(0, 0.05, 0.6f, 7);
    t.Note(0, 0.06, 190, 0.7f, Wave::Sine, 0.001, 0.07, 120);
    fx("put", t.Done(0.85f));
  }
  {
    Track t(0.07);
    t.Noise(0, 0.03, 0.4f, 11);
    t.Note(0, 0.04, 1250, 0.3f, Wave::Sine, 0.001, 0.04, 900);
    fx("flip", t.Done(0.6f));
  }
  fx("tactics_sml_pos", Chime({72, 76, 79}, {84, 88}, 0.07, 0.3, 0.7f));
  fx("tactics_sml_mid", Chime({79, 84}, {79, 84}, 0.08, 0.25, 0.65f));
  fx("tactics_sml_neg", Chime({76, 72, 69}, {69, 72}, 0.08, 0.3, 0.65f));
  fx("tactics_lag_pos", Chime({72, 76, 79, 84}, {72, 76, 79, 84}, 0.09, 0.9, 0.8f));
  fx("tactics_lag_mid", Chime({67, 72, 74, 79}, {67, 72, 74, 79}, 0.09, 0.8, 0.75f));
  fx("tactics_lag_neg", Chime({81, 77, 74, 69}, {62, 65, 69}, 0.1, 0.9, 0.75f));
  fx("pass", Blip({76, 76}, 0.18, Wave::Triangle, 0.4f));
  fx("win", Chime({72, 76, 79, 84, 79, 84}, {72, 76, 79, 84, 88}, 0.11, 1.4, 0.8f));
  fx("lose", Chime({76, 74, 72, 71, 69}, {57, 64, 69, 72}, 0.16, 1.2, 0.7f));
  fx("draw", Chime({72, 79, 76, 79}, {72, 79}, 0.13, 1.0, 0.7f));
  ms_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  // A shared future can be read repeatedly, which lets the const music() return a reference to the
  // one stored vector.
  music_ =
      std::async(std::launch::async, [] {
        // Clips are found by position as well, so the order of the mu calls must match the numbers
        // beside them.
        std::vector<std::shared_ptr<AudioClip>> music;
        auto mu = [&music](const char* name, std::vector<float> s) {
          music.push_back(MakeClip(name, s));
        };
        using M = std::vector<std::pair<int, double>>;
        // 0: title and game, calm: C Am F G.
        mu("bgm_main", Tune(96, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
                            M{{76, 1},
                              {79, 1},
                              {76, 1},
                              {72, 1},
                              {74, 1.5},
                              {72, 0.5},
                              {69, 2},
                              {72, 1},
                              {69, 1},
                              {65, 1},
                              {69, 1},
                              {71, 2},
                              {67, 2}},
                            Wave::Bell, 0.04f));
        // 1: late game, even: Dm Bb C A.
        mu("bgm_late_even", Tune(112, {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}},
                                 M{{74, 1},
                                   {77, 1},
                                   {76, 1},
                                   {74, 1},
                                   {70, 2},
                                   {72, 2},
                                   {76, 1},
                                   {72, 1},
                                   {69, 2},
                                   {73, 2},
                                   {76, 2}},
                                 Wave::Square, 0.06f));
        // 2: late game, the computer ahead: Am F Dm E, lower and slower.
        mu("bgm_late_behind",
           Tune(88, {{57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}},
                M{{69, 2}, {68, 1}, {69, 1}, {65, 2}, {64, 2}, {62, 2}, {65, 2}, {64, 3}, {0, 1}},
                Wave::Triangle, 0.05f));
        // 3: late game, the person ahead: F G Em Am, quick.
        mu("bgm_late_ahead", Tune(128, {{53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}},
                                  M{{72, 0.5},
                                    {74, 0.5},
                                    {76, 1},
                                    {79, 1},
                                    {77, 1},
                                    {79, 0.5},
                                    {81, 0.5},
                                    {83, 1},
                                    {79, 2},
                                    {76, 1},
                                    {79, 1},
                                    {81, 1},
                                    {84, 1},
                                    {81, 2},
                                    {76, 2}},
                                  Wave::Pluck, 0.07f));
        return music;
      }).share();
}

// The constructor used SineTable, so that static was finished before the bank and is destroyed
// after it. Waiting here ends the worker while the table still exists.
ClipBank::~ClipBank() {
  if (music_.valid()) music_.wait();
}

// Blocks until the tunes are finished, and rethrows an exception from the worker.
const std::vector<std::shared_ptr<AudioClip>>& ClipBank::music() const { return music_.get(); }

}  // namespace platform
