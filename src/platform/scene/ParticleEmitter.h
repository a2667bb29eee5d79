// Particles in the world: played for a while or emitted in bursts at a point, each with a random
// start (lifetime, speed, direction, size, colour) and size and colour changing over its life.
#pragma once

#include <random>
#include <vector>

#include "platform/scene/Renderer.h"
#include "platform/scene/SpriteRenderer.h"

namespace onestroke {

// A value drawn uniformly between two bounds.
struct RandomRange {
  float min = 0, max = 0;
  float Draw(std::mt19937& random) const;
};

struct ParticleSettings {
  float duration = 1;                // seconds of emission per Play
  bool loop = false;                 // Play keeps emitting until Stop
  float rateOverTime = 0;            // particles per second while playing
  int burstCount = 0;                // particles emitted at once when playing starts
  int maxParticles = 500;
  RandomRange lifetime{0.6f, 1.0f};  // seconds
  RandomRange speed{1, 2};           // world units per second
  float directionDegrees = 90;       // middle of the emission cone (counter-clockwise from +x)
  float spreadDegrees = 360;         // width of the cone
  float spawnRadius = 0;             // start points lie within this circle (world units)
  float gravity = 0;                 // world units per second squared, downwards
  float drag = 0;                    // fraction of speed lost per second
  RandomRange startSize{0.1f, 0.2f};  // world units
  float endSizeFactor = 1;           // size at the end of life, as a factor of the start size
  Color startColorA = Color::White();  // start colour drawn between these two
  Color startColorB = Color::White();
  Color endColor = Color::White().WithAlpha(0);  // colour at the end of life
  RandomRange angularSpeed{0, 0};    // degrees per second (pictures only)
};

class ParticleEmitter : public ComponentOf<ParticleEmitter, Renderer> {
 public:
  ParticleSettings settings;
  Sprite sprite;           // drawn per particle, tinted; a soft disc when empty
  bool playOnAwake = false;

  ParticleEmitter() = default;
  // A copy (entity cloning) draws its own random numbers.
  ParticleEmitter(const ParticleEmitter& other);

  void Play();
  void Stop();  // no new particles; live ones finish their lives
  void Clear();
  // Emits `count` particles at the emitter's position, or at a world point.
  void Emit(int count);
  void Emit(int count, Vec2 worldPosition);
  bool isPlaying() const { return _playing; }
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  void Seed(uint32_t seed) { _random.seed(seed); }

  struct Particle {
    Vec2 position;   // world units
    Vec2 velocity;   // world units per second
    float age = 0;   // seconds
    float lifetime = 1;
    float size = 0.1f;
    float rotation = 0;      // degrees
    float angularSpeed = 0;  // degrees per second
    Color startColor;
  };
  const std::vector<Particle>& particles() const { return _particles; }

  void Awake() override;
  void Update(float dt) override;
  void Draw(RenderContext& context) override;

 private:
  void Spawn(Vec2 at);

  std::vector<Particle> _particles;
  std::mt19937 _random{std::random_device{}()};
  bool _playing = false;
  float _playSeconds = 0;
  float _emitDebt = 0;  // fractional particles owed to rateOverTime
};

}  // namespace onestroke
