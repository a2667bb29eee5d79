// The scene builders of the game and the order they run in.
#include "app/GameScenes.h"

#include "app/GameRun.h"
#include "app/StartupActions.h"
#include "platform/core/StartupTimeline.h"
#include "services/startup/StartupConfig.h"
#include "services/startup/StartupScene.h"

namespace onestroke {

// Registers the scene builders under their build indices and then loads the start-up scene. That
// scene's components get the action list, the two scenes to choose between and the address of the
// saved tutorial flag while their entity is inactive. The tutorial builder takes its bindings from
// the engine's shared GameRun.
void BuildStartupScene(Scene& scene, Engine& engine) {
  Entity* startup = scene.Root().CreateChild("Startup");
  startup->SetActive(false);  // components wake once everything is bound
  startup->AddComponent<StartupConfig>()->initActions = StartupActions(engine);
  auto* choice = startup->AddComponent<StartupScene>();
  choice->tutorialSceneBuildIndex = kTutorialSceneIndex;
  choice->mainSceneBuildIndex = kMainSceneIndex;
  choice->passedTutorial = &engine.Shared<PersistedValues>().passedTutorial;
  startup->SetActive(true);
}

namespace {

void BuildTutorial(Scene& scene, Engine& engine) {
  BuildTutorialScene(scene.Root(), engine.Shared<GameRun>().ForTutorial(),
                     kMainSceneIndex);
  StartupTimeline::Mark("scene");
}

}  // namespace

// Loading comes last because the index must already have a builder. The builders keep a reference
// to the engine and run later, so the engine must outlive them.
void StartGame(Engine& engine) {
  engine.RegisterScene(kStartupSceneIndex, [&engine](Scene& scene) { BuildStartupScene(scene, engine); });
  engine.RegisterScene(kTutorialSceneIndex, [&engine](Scene& scene) { BuildTutorial(scene, engine); });
  RegisterMainScene(engine);
  engine.LoadScene(kStartupSceneIndex);
}

}  // namespace onestroke
