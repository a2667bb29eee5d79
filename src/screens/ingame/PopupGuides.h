// The two guides to the special lines: the repeated line (its sample counter in the drawn-line colour)
// and the one-way line (a sample arrow sliding along its line in a loop).
#pragma once

#include "platform/core/Math.h"
#include "screens/popups/Popup.h"

namespace onestroke {

class LevelColorStore;

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

// The guides' kind names (their views' names, and what logs and scenario outputs show), older than
// the classes' names.
inline constexpr char kRepeatGuideKind[] = "PopupGuidleDrawRepeatLine";
inline constexpr char kDirectionGuideKind[] = "PopupGuidleDrawDirection";

class PopupRepeatGuide : public ComponentOf<PopupRepeatGuide, Popup> {
 public:
  ui::Image* bgCount = nullptr;  // the sample counter's background
  const LevelColorStore* levelColorStore = nullptr;

  std::string KindName() const override { return kRepeatGuideKind; }
  void Open() override;
};

class PopupDirectionGuide : public ComponentOf<PopupDirectionGuide, Popup> {
 public:
  static constexpr float kSpeed = 0.3f;          // units per second
  static constexpr float kRestartDistance = 0.1f;  // units from the end at which the arrow starts again

  // The arrow and its two marks are siblings; their positions are read in units of `canvasUnitsPerUnit`
  // canvas units (the board camera's unit on the reference canvas).
  ui::RectTransform* arrowTF = nullptr;
  ui::RectTransform* startPosTf = nullptr;
  ui::RectTransform* startEndPosTf = nullptr;
  float canvasUnitsPerUnit = 192;

  std::string KindName() const override { return kDirectionGuideKind; }
  void Open() override;
  void Update(float dt) override;
  // The arrow's position in units.
  Vec2 ArrowPosition() const;
};

}  // namespace onestroke
