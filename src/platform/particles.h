// Particle effects in the world: bursts and streams of round, camera-facing
// spots that move, fall, grow or shrink and fade over their lifetime. A
// system plays for `duration` seconds (or loops) and is alive while it emits
// or has live particles; IsAlive(true) also counts child systems.
#pragma once

#include <vector>

#include "platform/object.h"

namespace platform {

class ParticleSystem : public Component {
 public:
  // Main module.
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;
  float startLifetime = 0.6f;  // seconds (each particle gets lifetime × [1 - lifetimeSpread, 1])
  float lifetimeSpread = 0.3f;
  float startSpeed = 1.5f;  // world units per second
  float speedSpread = 0.5f;
  float startSize = 0.08f;     // world units
  float endSizeFactor = 0.2f;  // size at the end of life, relative
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float gravity = 0;  // world units per second² downwards
  // Emission.
  int burstCount = 20;      // at the start of each cycle
  float ratePerSecond = 0;  // continuous emission while playing
  // Shape: directions in a cone around the object's local +y (0° = straight up, 90° = a flat disc).
  float coneAngle = 90;
  float radius = 0;  // emission from a disc of this radius
  int order = 3;     // world drawing order
  bool soft = true;

  void Play();
  void Stop();   // stops emitting; live particles finish
  void Clear();  // removes the live particles
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isStopped() const { return !isPlaying(); }
  bool isEmitting() const { return emitting_; }
  bool IsAlive(bool withChildren = true) const;
  size_t particleCount() const { return particles_.size(); }

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& dc) override;

 private:
  struct P {
    Vec3 pos, vel;
    float age, life;
  };
  void Emit(int n);
  std::vector<P> particles_;
  bool emitting_ = false;
  double t_ = 0;
  double rateAcc_ = 0;
};

}  // namespace platform
