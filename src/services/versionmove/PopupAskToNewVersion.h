// The version-move prompt: a link to the new app's store page, an arrow gliding towards the button, and
// a close button only when the answer allows one.
#pragma once

#include "screens/popups/Popup.h"
#include "services/versionmove/MoveNewVersion.h"

namespace onestroke {

namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui

class PopupAskToNewVersion : public ComponentOf<PopupAskToNewVersion, Popup> {
 public:
  ui::Button* btnClose = nullptr;
  ui::Image* arrow = nullptr;
  ui::RectTransform* arrowTF = nullptr;
  ui::RectTransform* arrowPos1 = nullptr;  // where the arrow starts
  ui::RectTransform* arrowPos2 = nullptr;  // where it fades out and starts again
  MoveNewVersion newVersion;
  float distanceBetwen2Pos = 0;
  float arrowSpeed = 120;  // canvas units per second

  // Keeps `version`, puts the arrow at its start and shows the close button only if it may be closed.
  void Setup(const MoveNewVersion& version);
  // Opens the new app's page (https only); the prompt stays.
  void OpenNewVersion();
  void ClosePopup() { Close(); }
  // A forced prompt without its close button stays (the back key and the level list close popups too).
  void Close() override;

  void RequiredBindings(BindingCheck& check) const override;
  void Update(float dt) override;
};

}  // namespace onestroke
