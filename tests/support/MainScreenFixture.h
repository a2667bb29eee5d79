// The main screen as the game builds it, on a fresh data folder and a fixed clock, for tests that
// drive it through its scene.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "support/TestSupport.h"

namespace onestroke::test {

class MainScreenFixture : public ::testing::Test {
 protected:
  // Builds the main scene (without reopening a saved level) and runs its first frame.
  void LoadMainScreen() {
    runner.engine().RegisterScene(0, [this](Scene& scene) { main = BuildMainScreen(scene, run, false); });
    runner.engine().LoadScene(0);
    runner.Step();
  }
  // Opens level `index` (from 0) of the first normal pack; the caller runs the frames it needs.
  PackPtr OpenFirstPackLevel(int index) {
    const PackPtr pack = run.packs.normal.Packs().front();
    run.session.OpenLevel(pack, pack->GetLevelData(index));
    return pack;
  }

  TestRuntime runtime;
  bool dataDirSet = (AppPaths::SetDataDir(runtime.dataDir()), true);
  HeadlessRunner runner;
  // An engine shared object, so the scene goes before it, as in the game.
  GameRun& run = runner.engine().SetShared(
      std::make_shared<GameRun>(ContentDir(), runner.engine().Shared<PersistedValues>()));
  MainScene main;
};

}  // namespace onestroke::test
