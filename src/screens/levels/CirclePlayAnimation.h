// The playing marker of a level tile: a background disc and a ring that grows and fades, over and over.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace onestroke {

namespace ui {
class Image;
}

class CirclePlayAnimation : public ComponentOf<CirclePlayAnimation> {
 public:
  ui::Image* imgCircle = nullptr;
  float scalingSpeed = 1.5f;  // scale per second
  float startScale = 1;
  float targetScale = 1.8f;
  float scale = 1;
  bool isRunningAnim = false;

  void setRunningAnimation(bool running, Color active, Color inactive);
  void Start() override;  // the ring always runs from 1 to 1.8
  void Update(float dt) override;
  void OnCloned(const CloneMap& map) override { imgCircle = map.Remap(imgCircle); }

 private:
  void ApplyScale();
};

class PausePlayLevelItem : public ComponentOf<PausePlayLevelItem> {
 public:
  CirclePlayAnimation* imgAnimCircle = nullptr;
  ui::Image* imgBgCircle = nullptr;

  // Shows the ring when running; the disc takes the active colour then, the inactive one otherwise.
  void setRunningAnimation(bool running, Color active, Color inactive);
  void OnCloned(const CloneMap& map) override;
};

}  // namespace onestroke
