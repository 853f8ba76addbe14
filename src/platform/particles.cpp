// Particle simulation and drawing.
#include "platform/particles.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/render.h"

namespace platform {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// Restarts the cycle clock and bursts at once. Particles already alive are kept, so a second call
// adds to them.
void ParticleSystem::Play() {
  emitting_ = true;
  t_ = 0;
  rateAcc_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (isPlaying()) return true;
  if (!withChildren) return false;
  // The search includes inactive children and this object itself, hence the check against this.
  for (auto* ps : object().GetComponentsInChildren<ParticleSystem>(true))
    if (ps != this && ps->isPlaying()) return true;
  return false;
}

void ParticleSystem::Emit(int n) {
  Random& rng = engine().random();
  Mat4 m = object().LocalToWorld();
  for (int i = 0; i < n; ++i) {
    float az = rng.Range(0.0f, 2 * kPi);
    float pol = rng.Range(0.0f, coneAngle) * kDeg2Rad;
    // pol tilts away from +y and az turns about it: pol 0 gives (0, 1, 0), pol 90° lies flat.
    Vec3 dirLocal{std::sin(pol) * std::cos(az), std::cos(pol), std::sin(pol) * std::sin(az)};
    // The square root spreads the points evenly over the disc instead of crowding its centre.
    float rr = radius * std::sqrt(rng.Value());
    Vec3 offLocal{rr * std::cos(az), 0, rr * std::sin(az)};
    P p;
    p.pos = m.MulPoint(offLocal);
    p.vel = m.MulVector(dirLocal).Normalized() * (startSpeed * (1 - speedSpread * rng.Value()));
    p.age = 0;
    p.life = startLifetime * (1 - lifetimeSpread * rng.Value());
    if (p.life > 0) particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = static_cast<float>(engine().deltaTime());
  for (auto& p : particles_) {
    p.age += dt;
    p.vel.y -= gravity * dt;
    p.pos += p.vel * dt;
  }
  std::erase_if(particles_, [](const P& p) { return p.age >= p.life; });
  if (!emitting_) return;
  t_ += dt;
  if (ratePerSecond > 0) {
    // The fraction carries over between frames: 30 per second at dt 0.016 adds 0.48, so the third
    // frame reaches 1.44, emits one and keeps 0.44.
    rateAcc_ += ratePerSecond * dt;
    int n = static_cast<int>(rateAcc_);
    rateAcc_ -= n;
    Emit(n);
  }
  // The tolerance absorbs rounding in the summed frame times, which could otherwise add a frame.
  if (t_ >= duration - 1e-9) {
    if (loop) {
      t_ = 0;
      Emit(burstCount);
    } else {
      emitting_ = false;
    }
  }
}

void ParticleSystem::Draw(DrawContext& dc) {
  for (auto& p : particles_) {
    float k = p.life > 0 ? p.age / p.life : 1;
    float size = startSize * Lerp(1.0f, endSizeFactor, k);
    dc.WorldSpot(p.pos, size, Lerp(startColor, endColor, k), order, soft);
  }
}

}  // namespace platform
