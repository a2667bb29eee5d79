// The run's shared objects, bound together once.
#include "app/GameRun.h"

#include "platform/core/StartupTimeline.h"

namespace onestroke {

// Builds the run-long objects from the content folder and the engine's saved values, ties the
// session to those values, and lends out pointers to them as the bindings of the play field and
// the tutorial.
GameRun::GameRun() : GameRun(AppPaths::ContentDir(), Engine::Current()->Shared<PersistedValues>()) {}

GameRun::GameRun(const std::filesystem::path& contentDir, PersistedValues& values)
    : packs(LoadContentPacks(contentDir)),
      stores(contentDir, values),
      accessibility(values, Engine::Current()->Shared<AccessibilityOptions>(),
                    Engine::Current()->Shared<DeviceMotionPreference>()) {
  BindSession(session, values);
  // The stores recolour the level before the session updates the board, the same order
  // SwitchScreenMode keeps after it has flipped the mode.
  _colorBlindChanged = values.colorBlind.OnDataChanged().Connect([this](bool) {
    stores.colors.RefreshLevelColorThemeByChangeModeStyle();
    session.UpdateThemeLevelGameByChangeMode();
  });
  StartupTimeline::Mark("content");
}

PlayBindings GameRun::Bindings() { return {&session, &stores, &toasts, packs.normal, packs.daily}; }

TutorialBindings GameRun::ForTutorial() { return {&stores, packs.tutorial}; }

void GameRun::SwitchScreenMode() {
  stores.uiMode.SwitchUiScreenMode();
  stores.colors.RefreshLevelColorThemeByChangeModeStyle();
  session.UpdateThemeLevelGameByChangeMode();
}

}  // namespace onestroke
