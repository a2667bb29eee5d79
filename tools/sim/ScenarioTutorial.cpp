// Scenario commands on the tutorial board: `tutorial [FILE]` and its events.
#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "app/GameState.h"
#include "sim/Scenario.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintHandView.h"
#include "tutorial/TutorialScreenView.h"

namespace onestroke::tool {

namespace {
// Runs the tutorial board in place of the play field and reports on it. Tutorial picks the pack
// and loads the scene, whose registered builder then fills _tutorial, sets _inTutorial and
// subscribes the event printers. TutorialState reads that same _tutorial, so it needs a scene that
// has been built.
constexpr int kTutorialScene = 1;
}  // namespace

void Scenario::RegisterTutorialScene(int gameplayScene) {
  _runner->engine().RegisterScene(kTutorialScene, [this, gameplayScene](Scene& scene) {
    _scene = {};  // the main scene, if it was up, is gone with its components
    TutorialBindings bindings = _run->ForTutorial();
    bindings.tutorialPack = _tutorialPack;
    // `tutorial` shows the board also once it is passed; the start-up scene opens it only before that.
    bindings.replay = true;
    _tutorial = BuildTutorialScene(scene.Root(), bindings, gameplayScene);
    _inTutorial = true;
    SubscribeTutorialEvents();
  });
}

bool Scenario::InTutorial() const { return _inTutorial; }

std::optional<std::string> Scenario::Tutorial(const Words& w) {
  if (w.size() > 2) return "tutorial takes the shipped tutorial or one level file";
  if (w.size() == 2) {
    // TestPack gives either a pack or an error text. On an error the previous _tutorialPack stays
    // and no scene is loaded.
    auto pack = TestPack(w[1]);
    if (auto* error = std::get_if<std::string>(&pack)) return *error;
    _tutorialPack = std::get<PackPtr>(pack);
  } else {
    if (!_run->packs.tutorial) return "the shipped tutorial pack cannot be read";
    _tutorialPack = _run->packs.tutorial;
  }
  _runner->engine().LoadScene(kTutorialScene);
  Frame();  // the scene opens; its screen puts the level up at the end of the frame's wait
  return std::nullopt;
}

void Scenario::SubscribeTutorialEvents() {
  GameView& gv = *_tutorial.board.gameView;
  SubscribeBoardEvents(gv);
  gv.onStrokeStuckEvent.Subscribe(Printer("onStrokeStuckEvent"));
  gv.onLevelRestartedEvent.Subscribe(Printer("onLevelRestartedEvent"));
  _tutorial.screen->loadedTutorialLevelEvent.Subscribe([this] {
    PrintEvent("loadedTutorialLevelEvent", _tutorial.board.gameView->LevelOnBoard());
  });
}

}  // namespace onestroke::tool
