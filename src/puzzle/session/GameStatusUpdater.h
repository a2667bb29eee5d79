// Keeps the play screen's status values up to date whenever a level is set up: the level counter, whether
// previous and next can be used, the last pack played, and the first-time guides for one-way and
// repeated edges.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "puzzle/session/GameViewInstance.h"

namespace onestroke {

class GameStatusUpdater : public ComponentOf<GameStatusUpdater> {
 public:
  static constexpr float kDirectionGuideDelay = 0.15f;
  static constexpr float kRepeatGuideDelay = 0.25f;

  GameViewInstance* gameViewInstance = nullptr;
  IValueRef<bool>* canPreviousLevel = nullptr;
  IValueRef<bool>* canNextLevel = nullptr;
  IValueRef<std::string>* currentLevelPlaying = nullptr;
  IValueRef<std::string>* lastPackIdPlaying = nullptr;
  IValueRef<bool>* directionGuideShown = nullptr;  // set once its guide has been shown
  IValueRef<bool>* repeatGuideShown = nullptr;  // set once its guide has been shown
  Event<> OpenDrawFollowDirectionEvent;
  Event<> OpenDrawRepeatEvent;

  void TriggerSetup(const LevelPtr& levelData);
  void UpdateCanPreviousAndCanNext();

 private:
  // After `seconds`, marks a first-time guide as shown (for good) and raises the event that shows it.
  Routine IeShowGuideLater(float seconds, Event<>& show, IValueRef<bool>& shown);
};

// The level counter "{0}/{1}".
std::string LevelCounterText(int position, int count);

}  // namespace onestroke
