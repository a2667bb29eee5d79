// The main scene's popups: the layer over the whole interface, the table of popup kinds, and what their
// events do (scene wiring between the popups and the session).
//
// Adding a popup kind: write it under src/screens/<screen>/ (a Popup subclass and a function that
// builds its view with BuildPopupFrame), then add one entry to kPopupKinds in PopupLayer.cpp whose
// function builds it under the layer and wires its events.
#pragma once

#include "screens/levels/LevelThumbnailMaker.h"
#include "screens/daily/PopupDailyChallenge.h"
#include "screens/levels/PopupSelectLevel.h"
#include "screens/packs/PacksColorStore.h"
#include "screens/packs/PopupPackLocked.h"
#include "screens/popups/PopupLook.h"
#include "screens/popups/PopupManager.h"

namespace onestroke {

class GameRun;

// The screens' shared objects: they outlive the main scene (Engine::Shared<ScreenStores>()).
struct ScreenStores {
  ScreenStores();
  PacksColorStore packColors;
  PopuPackLockedStore lockedPack;
  PopupSelectLevelInstance selectLevel;
  PopupDailyChallengeInstance dailyChallenge;
  LevelThumbnailCache thumbnails;
  bool developerPanel;  // the test panel (F12): development builds and the scenario tool
};

// What a popup kind's builder gets.
struct PopupContext {
  Entity& layer;
  const PopupKit& kit;
  GameRun& run;
  PopupManager& manager;
  ScreenStores& stores;
};

// The colours and press behaviours of the run's popups.
PopupKit MakePopupKit(GameRun& run);

// Opens the developers' test panel, where the run has one.
void OpenDevPanel(PopupManager& popups);

// Builds the popup layer as the last child of `canvas`, with every popup kind, and initialises it.
PopupManager* BuildPopupLayer(Entity& canvas, GameRun& run);

// The way around the game, for buttons and keys.
void OpenPackList(PopupManager& popups);
void OpenLevelSelection(PopupManager& popups);
// The back key: closes the topmost popup; on the bare play field opens the pack list.
void BackKey(PopupManager& popups);

}  // namespace onestroke
