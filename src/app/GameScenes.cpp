// The scene builders of the game and the order they run in.
#include "app/GameScenes.h"

#include <memory>

#include "app/GameStores.h"
#include "app/MainSceneBuilder.h"
#include "app/StartupActions.h"
#include "app/TutorialSceneBuilder.h"
#include "services/startup/StartupConfig.h"
#include "services/startup/StartupScene.h"

namespace onestroke {

namespace {

void BuildStartupScene(Scene& scene, Engine& engine, GameStores& stores) {
  Entity* startup = scene.Root().CreateChild("Startup");
  startup->SetActive(false);  // components wake once everything is bound
  startup->AddComponent<StartupConfig>()->initActions = StartupActions(engine, stores);
  auto* choice = startup->AddComponent<StartupScene>();
  choice->tutorialSceneBuildIndex = kTutorialSceneIndex;
  choice->mainSceneBuildIndex = kMainSceneIndex;
  choice->passedTutorial = &stores.passedTutorial;
  startup->SetActive(true);
}

}  // namespace

GameStores& StartGame(Engine& engine, const std::filesystem::path& contentDir) {
  GameStores& stores = engine.SetShared(std::make_shared<GameStores>(contentDir));
  Engine* e = &engine;
  GameStores* s = &stores;
  engine.RegisterScene(kStartupSceneIndex, [e, s](Scene& scene) { BuildStartupScene(scene, *e, *s); });
  engine.RegisterScene(kTutorialSceneIndex,
                       [s](Scene& scene) { BuildTutorialScene(scene.Root(), s->Tutorial(), kMainSceneIndex); });
  engine.RegisterScene(kMainSceneIndex, [s](Scene& scene) { BuildMainScene(scene.Root(), s->Play(), true); });
  engine.LoadScene(kStartupSceneIndex);
  return stores;
}

}  // namespace onestroke
