// The state read from the live scene's components.
#include "app/GameState.h"

#include <cmath>

#include "app/GameRun.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/play/GameView.h"
#include "puzzle/board/PathManager.h"
#include "screens/popups/PopupManager.h"
#include "tutorial/TutorialScreenView.h"
#include "widgets/common/VisibleButtons.h"
#include "widgets/focus/KeyboardFocus.h"

namespace onestroke {
namespace {

using json = nlohmann::ordered_json;

json Point(Vec2 screen) {
  const Vec2 at = WindowPointOfScreen(screen);
  return {std::round(double{at.x} * 10) / 10, std::round(double{at.y} * 10) / 10};
}

}  // namespace

Vec2 WindowPointOfScreen(Vec2 screen) {
  const float scale = Screen::pixelsPerPoint() > 0 ? Screen::pixelsPerPoint() : 1.f;
  return {screen.x / scale, (static_cast<float>(Screen::height()) - screen.y) / scale};
}

json DotsOnScreen(Engine& engine) {
  json dots = json::array();
  Scene* scene = engine.CurrentScene();
  if (!scene) return dots;
  const auto* view = scene->Root().GetComponentInChildren<GameView>();
  if (!view || !view->cam || !view->LevelOnBoard()) return dots;
  for (const LevelVertices& v : view->LevelOnBoard()->vertices)
    dots.push_back({{"id", v.id}, {"px", Point(view->BoardPointToScreen(GameConst::LevelToBoard(v)))}});
  return dots;
}

json FocusShown(Engine& engine) {
  Scene* scene = engine.CurrentScene();
  const auto* focus = scene ? scene->Root().GetComponentInChildren<KeyboardFocus>() : nullptr;
  const std::string name = focus ? focus->ShownName() : std::string();
  return name.empty() ? json(nullptr) : json(name);
}

std::string GameStateJson(Engine& engine) {
  json state = json::object();
  Scene* scene = engine.CurrentScene();
  if (!scene) return state.dump();
  const Entity& root = scene->Root();
  json ways = json::array();
  if (const auto* view = root.GetComponentInChildren<GameView>()) {
    const LevelPtr& level = view->LevelOnBoard();
    state["tutorial"] = root.GetComponentInChildren<TutorialScreenView>() != nullptr;
    state["level"] = level ? json(level->GetId()) : json(nullptr);
    state["won"] = view->IsWon();
    state["selected"] = view->verticesSelected() ? json(view->verticesSelected()->id) : json(nullptr);
    state["history"] = view->startEndVertsDrew();
    if (const auto* paths = root.GetComponentInChildren<PathManager>())
      for (const Way* w : paths->ways)
        ways.push_back({{"from", w->edge.start}, {"to", w->edge.end}, {"drawn", w->IsDrawn()}});
  }
  state["ways"] = ways;
  state["dots"] = DotsOnScreen(engine);
  if (GameRun* run = engine.FindShared<GameRun>()) {
    state["hints"] = run->stores.values.hintCount.Value();
    state["counter"] = run->stores.values.currentLevelPlaying.Value();
    state["reducedMotion"] = run->stores.values.reducedMotion.Value() > 0;
  }
  json kinds = json::array();
  if (const auto* popups = root.GetComponentInChildren<PopupManager>())
    for (Popup* popup : popups->ShowingBottomToTop()) kinds.push_back(popup->KindName());
  state["popups"] = kinds;
  state["focus"] = FocusShown(engine);
  json buttons = json::object();
  for (ui::Button* button : PressableButtons(engine)) {
    const std::string& name = button->entity().name;
    ui::RectTransform* rect = ui::RectOf(button->entity());
    if (!rect || buttons.contains(name)) continue;
    const Rect area = rect->WorldRect();
    buttons[name] = Point(area.Center());
  }
  state["buttons"] = buttons;
  return state.dump();
}

}  // namespace onestroke
