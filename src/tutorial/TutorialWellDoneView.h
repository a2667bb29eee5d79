// The "well done" moment after the tutorial's win: shows its panel, holds it a little, then says so.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace onestroke {

class Entity;

class TutorialWellDoneView : public ComponentOf<TutorialWellDoneView> {
 public:
  Entity* panel = nullptr;   // hidden until Show
  float holdSeconds = 2.0f;  // how long the panel stays before onFinished
  Event<> onFinished;        // the scene moves on to game play

  void Awake() override;
  void Show();
  bool IsShown() const;

 private:
  Routine IeHold();
  bool _shown = false;
};

}  // namespace onestroke
