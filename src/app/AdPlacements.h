// The ads as the player meets them on the play screen: the banner with the board, the bottom buttons and
// the popups kept above its band, an interstitial after "next level" and before the next game after a
// win, the automatic interstitial after play time with its countdown. No full-screen ad and no countdown
// starts while a finger is drawing a stroke: they wait for the finger to lift; the automatic one also
// waits until no popup is open.
#pragma once

#include "app/MainSceneBuilder.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

class GameRun;
class GameAds;
class Popup;
class BoardCameraView;
class PlayScreenLayout;
namespace ui {
class Button;
}

// The play screen's parts the ads are laid out around and listen to.
struct PlayScreenParts {
  Entity& safeArea;                 // the interface inside the screen's safe area
  ui::RectTransform& bottomBar;     // kept above the banner's band
  ui::RectTransform& boardArea;     // the board's room between the bars
  ui::RectTransform& popupRoom;     // the popup layer, kept above the banner's band
  Entity& hintButton;               // the free-hint pill hangs under it
  ui::Button& next;                 // "next level": the click placement
  ui::Button& reload;               // a reload may ask for the next-game placement
  const PlayScreenLayout& layout;   // portrait or landscape
};

// `boardView` frames the board in the room between the bars; the banner's marker keeps the dots above
// the banner.
void AddAdPlacements(Entity& root, GameRun& run, GameAds& ads, MainScene& main, BoardCameraView& boardView,
                     const PlayScreenParts& parts);

// How far a popup lifts its panel over the MREC: the margin M in dp and the extra offset E.
struct MrecLift {
  float marginDp;
  float extraOffset;
};
inline constexpr MrecLift kMrecLiftThemeDots{25, 0};
inline constexpr MrecLift kMrecLiftSetting{15, -200};
inline constexpr MrecLift kMrecLiftPackLocked{25, 0};
inline constexpr MrecLift kMrecLiftAskByHint{25, 0};
// Lifts `popup`'s panel over the MREC while one is ready, and shows the MREC under it while it is the
// topmost popup.
void LiftOverMrec(Popup& popup, MrecLift lift);

}  // namespace onestroke
