// The "well done" moment after the tutorial's win: shows its panel and moves on after a short hold or
// when the player asks.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace onestroke {

class Entity;

class TutorialWellDoneView : public ComponentOf<TutorialWellDoneView> {
 public:
  Entity* panel = nullptr;   // hidden until Show
  float holdSeconds = 2.5f;  // how long the panel stays before it moves on by itself
  Event<> onFinished;        // the scene moves on to game play; raised once

  void Awake() override;
  void Show();
  bool IsShown() const;
  // Moves on now (the player pressed the panel's button).
  void Continue();

 private:
  Routine IeHold();
  bool _shown = false;
  bool _finished = false;
};

}  // namespace onestroke
