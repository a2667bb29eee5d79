// The ads as the player meets them on the play screen: the banner with the board and the bottom buttons
// kept above its band, an interstitial after "next level" and before the next game after a win, the
// automatic interstitial after play time with its countdown. No full-screen ad and no countdown starts
// while a finger is drawing a stroke: they wait for the finger to lift.
#pragma once

#include "app/MainSceneBuilder.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

class GameRun;
class GameAds;

// `boardArea` is the room the board camera frames between the bars.
void AddAdPlacements(Entity& root, GameRun& run, GameAds& ads, MainScene& main, ui::RectTransform* boardArea);

}  // namespace onestroke
