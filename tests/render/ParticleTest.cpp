// Particle emission: bursts at a point, emission over time, lifetimes, gravity, limits.
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/scene/ParticleEmitter.h"

namespace onestroke {
namespace {

// Steps a particle emitter by hand, so the counts and positions follow from the Update calls and
// not from a running engine. The fixture seeds the random numbers and sets lifetime and speed to
// ranges with equal ends, which makes both exact. Each test then changes the settings it needs
// before calling Emit or Play, and reads the particles back.
struct EmitterFixture : ::testing::Test {
  Entity root{"root"};
  ParticleEmitter* emitter = nullptr;
  void SetUp() override {
    root.transform.localPosition = {1, 2, 0};
    emitter = root.AddComponent<ParticleEmitter>();
    emitter->Seed(7);
    emitter->settings.lifetime = {1, 1};
    emitter->settings.speed = {2, 2};
  }
};

TEST_F(EmitterFixture, EmitPutsParticlesAtTheGivenPointWithRandomStarts) {
  emitter->settings.startSize = {0.1f, 0.3f};
  emitter->Emit(50, {4, 4});
  ASSERT_EQ(emitter->particleCount(), 50);
  bool differentSizes = false;
  for (const auto& p : emitter->particles()) {
    EXPECT_EQ(p.position, Vec2(4, 4));
    EXPECT_NEAR(p.velocity.Length(), 2, 1e-4f);
    EXPECT_GE(p.size, 0.1f);
    EXPECT_LE(p.size, 0.3f);
    differentSizes |= p.size != emitter->particles().front().size;
  }
  EXPECT_TRUE(differentSizes);
  EXPECT_FALSE(emitter->isPlaying());  // Emit does not start playing
  emitter->Emit(3);
  EXPECT_EQ(emitter->particles().back().position, Vec2(1, 2));  // the emitter's own position
}

TEST_F(EmitterFixture, ParticlesMoveFallAndDieAtTheEndOfTheirLife) {
  emitter->settings.spreadDegrees = 0;
  emitter->settings.directionDegrees = 0;  // along +x
  emitter->settings.gravity = 10;
  emitter->Emit(1, {0, 0});
  emitter->Update(0.5f);
  const auto& p = emitter->particles().front();
  EXPECT_NEAR(p.position.x, 1, 1e-4f);
  // Half a second under gravity 10 takes the vertical speed from 0 to -5. The height is checked by
  // sign only, as its exact value depends on how a step is integrated.
  EXPECT_NEAR(p.velocity.y, -5, 1e-4f);
  EXPECT_LT(p.position.y, 0);
  emitter->Update(0.5f);
  EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(EmitterFixture, PlayBurstsThenEmitsAtItsRateForItsDuration) {
  emitter->settings.burstCount = 5;
  emitter->settings.rateOverTime = 10;
  emitter->settings.duration = 0.55f;  // 5.5 particles owed: 5 emitted
  // Longer than the simulated second, so no particle dies and the count is the total emitted: 5
  // from the burst and 5 over time.
  emitter->settings.lifetime = {10, 10};
  emitter->Play();
  EXPECT_EQ(emitter->particleCount(), 5);
  for (int i = 0; i < 60; ++i) emitter->Update(1 / 60.f);  // one second: emission stops at 0.55 s
  EXPECT_EQ(emitter->particleCount(), 10);
  EXPECT_FALSE(emitter->isPlaying());
  EXPECT_TRUE(emitter->IsAlive());
}

TEST_F(EmitterFixture, LoopingKeepsEmittingUntilStoppedAndRespectsTheLimit) {
  emitter->settings.loop = true;
  emitter->settings.rateOverTime = 100;
  emitter->settings.lifetime = {10, 10};
  emitter->settings.maxParticles = 40;
  emitter->Play();
  for (int i = 0; i < 120; ++i) emitter->Update(1 / 60.f);
  EXPECT_TRUE(emitter->isPlaying());
  // Two seconds at 100 per second would give 200 particles without the limit.
  EXPECT_EQ(emitter->particleCount(), 40);
  emitter->Stop();
  emitter->Clear();
  // An emitter still playing would fill up again during this second.
  emitter->Update(1);
  EXPECT_EQ(emitter->particleCount(), 0);
}

}  // namespace
}  // namespace onestroke
