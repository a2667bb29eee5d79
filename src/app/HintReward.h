// The rewarded-ad button that gives one free hint: a finished video adds a hint and says so, an ad that
// cannot open says so and gives nothing. Used by the out-of-hints offers.
#pragma once

#include "platform/core/Entity.h"
#include "services/ads/AdSceneComponents.h"

namespace onestroke {

class GameRun;
class GameAds;

// Adds the ButtonReward to `entity`, and when the entity carries a ui::Button, makes its click show the ad.
ButtonReward* AddHintRewardButton(Entity& entity, GameRun& run, GameAds& ads);

}  // namespace onestroke
