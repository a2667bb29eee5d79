// The objects that live for the whole run of the game: the packs, the stores and saved values, the game
// session, the toast channel and the effect-area holder. One per engine (Engine::Shared<GameRun>()).
#pragma once

#include "app/AccessibilitySettings.h"
#include "app/MainSceneBuilder.h"
#include "app/PersistedValues.h"
#include "app/PlayStores.h"
#include "app/TutorialSceneBuilder.h"
#include "platform/core/Files.h"
#include "puzzle/effects/ParticleArea.h"
#include "puzzle/level/ContentPacks.h"
#include "puzzle/session/GameViewInstance.h"
#include "widgets/toast/ToastEvent.h"

namespace onestroke {

class GameRun {
 public:
  // The running engine's persisted values and the content folder.
  GameRun();
  GameRun(const std::filesystem::path& contentDir, PersistedValues& values);

  // What the play field is bound to.
  PlayBindings Bindings();
  // What the tutorial scene is bound to: the same stores and the shipped tutorial pack.
  TutorialBindings ForTutorial();
  // Light and dark: the interface colours first (they flip the mode), then the level's colours, then
  // the board.
  void SwitchScreenMode();

  ContentPacks packs;
  PlayStores stores;
  GameViewInstance session;
  ToastEvent toasts;
  ParticleAreaInstance particleArea;
  AccessibilitySettings accessibility;  // the engine's accessibility options follow the saved settings

 private:
  Subscription _colorBlindChanged;  // recolours the level and the board from the other palettes
};

}  // namespace onestroke
