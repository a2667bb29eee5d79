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
class Popup;
class BoardCameraView;

// `boardView` frames the board in the room between the bars; the banner's marker keeps the dots above
// the banner.
void AddAdPlacements(Entity& root, GameRun& run, GameAds& ads, MainScene& main, BoardCameraView& boardView);

// How far a popup lifts its panel over the MREC: the margin M in dp and the extra offset E.
struct MrecLift {
  float marginDp;
  float extraOffset;
};
inline constexpr MrecLift kMrecLiftThemeDots{25, 0};
inline constexpr MrecLift kMrecLiftSetting{15, -200};
inline constexpr MrecLift kMrecLiftPackLocked{25, 0};
inline constexpr MrecLift kMrecLiftAskByHint{25, 0};
// Lifts `popup`'s panel over the MREC while one is ready, and shows the MREC under it while it is open;
// `keptClear` (optional) is the panel's content that stays off a part of the panel the lift leaves
// over the ad.
void LiftOverMrec(Popup& popup, MrecLift lift, ui::RectTransform* keptClear = nullptr);

}  // namespace onestroke
