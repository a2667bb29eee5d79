// The win effects' hooks: the shared effect area and the random start offset of looping animations.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/scene/AnimationPlayer.h"
#include "puzzle/effects/ParticleArea.h"

namespace onestroke {
namespace {

TEST(ParticleAreaInstance, StartsTheRegisteredAreaOnly) {
  ParticleAreaInstance holder;
  holder.PlayEffect();  // nothing registered: nothing happens
  HeadlessRunner runner;
  ParticleArea* area = nullptr;
  runner.engine().RegisterScene(0, [&](Scene& s) {
    area = s.Root().CreateChild("Area")->AddComponent<ParticleArea>();
    area->instanceObject = &holder;
  });
  runner.engine().LoadScene(0);
  runner.Step();
  int plays = 0;
  area->actionPlay.Subscribe([&] { ++plays; });
  holder.PlayEffect();
  EXPECT_EQ(plays, 1);
  area->entity().SetActive(false);
  holder.PlayEffect();
  EXPECT_EQ(plays, 1);
}

TEST(RandomFrame, OffsetsOnlyTheFirstStateAfterEachActivation) {
  std::string error;
  auto set = std::make_shared<const AnimationSet>(
      *AnimationSet::Parse(R"({"default": "loop", "states": {"loop": {"duration": 1, "loop": true,
        "curves": {"scale": [[0, 1], [1, 2]]}}}})", error));
  HeadlessRunner runner;
  AnimationPlayer* player = nullptr;
  runner.engine().RegisterScene(0, [&](Scene& s) {
    Entity* e = s.Root().CreateChild("Firework");
    player = e->AddComponent<AnimationPlayer>(set);
    e->AddComponent<RandomFrame>()->player = player;
  });
  runner.engine().LoadScene(0);
  runner.Step();
  // Entering a state restarts it at a random time once; later entries start at 0.
  player->Play("loop");
  const float first = player->normalizedTime();
  player->Play("loop");
  EXPECT_FLOAT_EQ(player->normalizedTime(), 0);
  // A new activation draws a new offset (all equal to 0 would be a one in a billion draw).
  float later = 0;
  for (int i = 0; i < 3 && later == 0; ++i) {
    player->entity().SetActive(false);
    player->entity().SetActive(true);
    player->Play("loop");
    later = player->normalizedTime();
  }
  EXPECT_GT(first + later, 0);
}

}  // namespace
}  // namespace onestroke
