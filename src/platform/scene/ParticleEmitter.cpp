// Particles in the world, simulated in world space.
#include "platform/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"

namespace onestroke {

// Simulates particles in world space and draws them as discs or rotated pictures. Play starts the
// emission clock and fires the burst; each Update first moves and expires the live particles, then
// emits what the rate owes, and Draw derives size and colour from each particle's age. Every
// emission passes through Emit, which enforces the particle limit, and Spawn, which draws the
// random start values. A range whose maximum isn't above its minimum yields the minimum without
// using up a random number.
float RandomRange::Draw(std::mt19937& random) const {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(random);
}

// The generator is left out of this list, so its member initialiser gives the copy a fresh seed;
// live particles are copied.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : ComponentOf(other),
      settings(other.settings),
      sprite(other.sprite),
      playOnAwake(other.playOnAwake),
      _particles(other._particles),
      _playing(other._playing),
      _playSeconds(other._playSeconds),
      _emitDebt(other._emitDebt) {}

void ParticleEmitter::Awake() {
  if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
  _playing = true;
  _playSeconds = 0;
  _emitDebt = 0;
  Emit(settings.burstCount);
}

void ParticleEmitter::Stop() { _playing = false; }

void ParticleEmitter::Clear() { _particles.clear(); }

void ParticleEmitter::Emit(int count) { Emit(count, entity().transform.WorldPosition().xy()); }

void ParticleEmitter::Emit(int count, Vec2 worldPosition) {
  // Particles beyond the limit are dropped, not owed: Update has already taken them off its debt.
  for (int i = 0; i < count && particleCount() < settings.maxParticles; ++i) Spawn(worldPosition);
}

void ParticleEmitter::Spawn(Vec2 at) {
  std::uniform_real_distribution<float> unit(0, 1);
  const float spread = settings.spreadDegrees * kPi / 180;
  // The spread is centred on the direction: 90 degrees with a spread of 60 gives angles from 60 to
  // 120. The order of the draws in this method decides what a given seed produces.
  const float angle = settings.directionDegrees * kPi / 180 + (unit(_random) - 0.5f) * spread;
  const Vec2 dir{std::cos(angle), std::sin(angle)};
  Particle p;
  if (settings.spawnRadius > 0) {
    // Uniform over the disc: radius grows with the square root.
    const float r = settings.spawnRadius * std::sqrt(unit(_random));
    const float a = unit(_random) * 2 * kPi;
    p.position = at + Vec2{std::cos(a), std::sin(a)} * r;
  } else {
    p.position = at;
  }
  p.velocity = dir * settings.speed.Draw(_random);
  // The floor keeps Draw's division of age by lifetime away from zero.
  p.lifetime = std::max(settings.lifetime.Draw(_random), 1e-3f);
  p.size = settings.startSize.Draw(_random);
  p.angularSpeed = settings.angularSpeed.Draw(_random);
  p.rotation = unit(_random) * 360;
  p.startColor = Color::Lerp(settings.startColorA, settings.startColorB, unit(_random));
  _particles.push_back(p);
}

void ParticleEmitter::Update(float dt) {
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity.y -= settings.gravity * dt;
    // Held at zero because a long frame would otherwise reverse the motion: drag 5 over 0.3
    // seconds gives a factor of -0.5.
    p.velocity *= std::max(0.f, 1 - settings.drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.angularSpeed * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!_playing) return;
  _playSeconds += dt;
  const bool ended = !settings.loop && _playSeconds >= settings.duration;
  // Particles owed for the part of the frame that was still inside the emission time.
  const float emittingSeconds = ended ? std::max(0.f, dt - (_playSeconds - settings.duration)) : dt;
  _emitDebt += settings.rateOverTime * emittingSeconds;
  const int due = static_cast<int>(_emitDebt);
  // The fraction carries over: a rate of 25 over 0.1 seconds owes 2.5, so 2 are emitted and 0.5
  // waits.
  _emitDebt -= static_cast<float>(due);
  // Emitted after the movement loop, so new particles are first drawn at their start point with
  // age 0.
  Emit(due);
  if (ended) _playing = false;
}

void ParticleEmitter::Draw(RenderContext& context) {
  if (_particles.empty()) return;
  const TextureId texture = sprite.TextureIn(context.target);
  const float ppu = PixelScaleOf(context.worldToPixels);
  for (const Particle& p : _particles) {
    const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    const float size = p.size * (1 + (settings.endSizeFactor - 1) * life);
    const Color color = Color::Lerp(p.startColor, settings.endColor, life);
    if (color.a <= 0 || size <= 0) continue;
    const Vec2 center = context.worldToPixels.Apply(p.position);
    if (texture == 0) {
      AppendDisc(context.mesh, center, size * ppu / 2, color);
      continue;
    }
    const float half = size * ppu / 2;
    const float r = p.rotation * kPi / 180;
    const Vec2 ux = Vec2{std::cos(r), -std::sin(r)} * half;  // y flips on the target
    const Vec2 uy = Vec2{std::sin(r), std::cos(r)} * half;
    // Without rotation, ux points right and uy points down the target, so the corners run from top
    // left to top right, bottom right and bottom left.
    const Vec2 corners[4] = {center - ux - uy, center + ux - uy, center + ux + uy, center - ux + uy};
    AppendQuad(context.mesh, corners, color);
  }
  context.target.DrawTriangles(texture, context.mesh.vertices, context.mesh.indices);
}

}  // namespace onestroke
