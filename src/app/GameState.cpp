// The state read from the live scene's components and the run's stores.
#include "app/GameState.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/GameRun.h"
#include "app/ScreensState.h"
#include "platform/core/Accessibility.h"
#include "platform/core/Screen.h"
#include "platform/scene/LineRenderer.h"
#include "puzzle/board/BoardViews.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintHandView.h"
#include "screens/popups/PopupManager.h"
#include "tutorial/TutorialScreenView.h"
#include "widgets/focus/KeyboardFocus.h"

namespace onestroke {
namespace {

using json = nlohmann::ordered_json;

// Turns the live scene into a JSON object for scripts. GameState finds the current scene's
// GameView and the shared GameRun, then uses the tutorial or the play-field builder, depending on
// whether the scene holds a TutorialScreenView. Both builders combine what the components show
// with the saved values. Board positions such as the hand's are in level units rounded to
// hundredths, while dots are in window pixels, so the two can't be compared directly. Null marks
// an absent level or selection.
json LevelPoint(Vec2 board) {
  return json::array({std::round(board.x * GameConst::kLevelUnitsPerBoardUnit * 100) / 100,
                      std::round(board.y * GameConst::kLevelUnitsPerBoardUnit * 100) / 100});
}

json LevelId(const LevelPtr& level) { return level ? json(level->GetId()) : json(nullptr); }

json Selected(const GameView& gv) { return gv.verticesSelected() ? json(gv.verticesSelected()->id) : json(nullptr); }

// Visibility is the hand entity's own active flag; an inactive parent doesn't make the path empty.
json HandOf(const HintHandView& hand) { return HandPath(hand.entity().activeSelf(), hand.hand.position, hand._positionsHint); }

json TutorialState(Engine& engine, const Entity& root, const GameView& gv, GameRun& run) {
  const LevelPtr& level = gv.LevelOnBoard();
  json ways = json::array();
  if (const auto* paths = root.GetComponentInChildren<PathManager>(true))
    for (const Way* w : paths->ways) ways.push_back({{"from", w->edge.start}, {"to", w->edge.end}, {"drawn", w->IsDrawn()}});
  const auto* hand = root.GetComponentInChildren<HintHandView>(true);
  PersistedValues& values = run.stores.values;
  // Each inner pair starts with a string, which makes the JSON library read the list as an object,
  // and the ordered type keeps the keys as written here. Without a level, "level" and "score" are
  // null.
  return {
      {"tutorial", true},
      {"level", LevelId(level)},
      {"won", gv.IsWon()},
      {"selected", Selected(gv)},
      {"ways", ways},
      {"hand", hand ? HandOf(*hand) : json::array()},
      {"handShown", hand && hand->IsShown()},
      {"liveLine", gv.lineDrawPath.shown},
      {"stuck", gv.IsRestarting()},
      {"score", level ? json(values.scores.GetLevelScore(level->GetId())) : json(nullptr)},
      {"passedTutorial", values.passedTutorial.Value()},
      {"dots", DotsOnScreen(engine)},
      {"focus", FocusShown(engine)},
  };
}

// The level's colours as "#RRGGBB" and how many lines are drawn dashed (colour-blind mode's undrawn lines).
json BoardColors(const PathManager* paths, const LevelColorStore& colors) {
  const auto hex = [](Color c) {
    // Clamping keeps a channel within two hex digits: 1.2 becomes FF, and 0.5 gives 127.5, which
    // rounds to 128 and prints as 80. Alpha is left out.
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
  };
  // Counts a line only when its way is active in the hierarchy and its dash length is above zero;
  // the comparison adds 0 or 1.
  int dashed = 0;
  if (paths)
    for (const Way* w : paths->ways)
      if (const WayView* view = w->entity().activeInHierarchy() ? w->entity().GetComponent<WayView>() : nullptr)
        dashed += view->line && view->line->dashLength > 0;
  return {{"colorBlind", CurrentAccessibility().colorBlind},
          {"dot", hex(colors.colorDot())},
          {"undrawn", hex(colors.colorWayInActive())},
          {"drawn", hex(colors.colorWayActive())},
          {"dashed", dashed}};
}

json PlayFieldState(Engine& engine, const Entity& root, const GameView& gv, GameRun& run) {
  const LevelPtr& level = gv.LevelOnBoard();
  json ways = json::array();
  const auto* paths = root.GetComponentInChildren<PathManager>(true);
  if (paths)
    for (const Way* w : paths->ways) {
      // A badge number of zero or less means no badge and is written as null, so readers never
      // meet a 0.
      const int badge = w->BadgeNumber();
      ways.push_back({{"from", w->edge.start}, {"to", w->edge.end}, {"drawn", w->IsDrawn()},
                      {"badge", badge > 0 ? json(badge) : json(nullptr)}});
    }
  json hintsUsed = json::array();
  // The list has kHintStepCount entries even without a level; they are then all false.
  for (int step = 0; step < kHintStepCount; ++step) hintsUsed.push_back(level && level->isUsedHintTime(step));
  const auto* hand = root.GetComponentInChildren<HintHandView>(true);
  PersistedValues& values = run.stores.values;
  json state = {
      {"level", LevelId(level)},
      {"won", gv.IsWon()},
      {"selected", Selected(gv)},
      {"history", gv.startEndVertsDrew()},
      {"ways", ways},
      {"hintsUsed", hintsUsed},
      {"hand", hand ? HandOf(*hand) : json::array()},
      {"guide", gv.GuideEdges()},
      {"boardColors", BoardColors(paths, run.stores.colors)},
      {"hints", values.hintCount.Value()},
      {"liveLine", gv.lineDrawPath.shown},
      {"mode", run.session.isUserPlayingDailyChallengeMode() ? "daily" : "pack"},
      {"counter", values.currentLevelPlaying.Value()},
      {"canPrevious", values.canPreviousLevel.Value()},
      {"canNext", values.canNextLevel.Value()},
      {"winCount", values.winCount.Value()},
      {"dots", DotsOnScreen(engine)},
      {"focus", FocusShown(engine)},
  };
  // Without a popup manager the state is returned with just the keys above.
  if (auto* popups = root.GetComponentInChildren<PopupManager>(true)) AddScreensState(engine, *popups, run.stores, state);
  return state;
}

}  // namespace

Vec2 WindowPointOfScreen(Vec2 screen) {
  // A density of zero or less falls back to 1, which avoids dividing by zero.
  const float scale = Screen::pixelsPerPoint() > 0 ? Screen::pixelsPerPoint() : 1.f;
  // Screen y grows upwards and window y downwards, so y is flipped before scaling: at height 1600
  // and scale 2, the point (200, 1000) becomes (100, 300).
  return {screen.x / scale, (static_cast<float>(Screen::height()) - screen.y) / scale};
}

json WindowPoint(Vec2 screen) {
  const Vec2 at = WindowPointOfScreen(screen);
  // Rounding is done in double because a rounded float would print as a long tail of digits
  // instead of 12.3. Two plain numbers in braces become a JSON array.
  return {std::round(double{at.x} * 10) / 10, std::round(double{at.y} * 10) / 10};
}

json DotsOnScreen(Engine& engine) {
  json dots = json::array();
  Scene* scene = engine.CurrentScene();
  if (!scene) return dots;
  const auto* view = scene->Root().GetComponentInChildren<GameView>(true);
  // A scene without a game view, a camera or a level gives an empty list, not null.
  if (!view || !view->cam || !view->LevelOnBoard()) return dots;
  for (const LevelVertices& v : view->LevelOnBoard()->vertices)
    dots.push_back({{"id", v.id}, {"px", WindowPoint(view->BoardPointToScreen(GameConst::LevelToBoard(v)))}});
  return dots;
}

json FocusShown(Engine& engine) {
  Scene* scene = engine.CurrentScene();
  const auto* focus = scene ? scene->Root().GetComponentInChildren<KeyboardFocus>() : nullptr;
  // A missing scene, a missing focus component and a hidden ring all end as the empty name, and so
  // as null.
  const std::string name = focus ? focus->ShownName() : std::string();
  return name.empty() ? json(nullptr) : json(name);
}

json HandPath(bool shown, Vec2 position, const std::vector<Vec2>& still) {
  json hand = json::array();
  // A visible hand with no points left also gives an empty list, so its last resting place isn't
  // reported.
  if (!shown || still.empty()) return hand;
  // The current place goes first: a hand with two points still to visit gives three entries.
  hand.push_back(LevelPoint(position));
  for (Vec2 p : still) hand.push_back(LevelPoint(p));
  return hand;
}

json GameState(Engine& engine) {
  Scene* scene = engine.CurrentScene();
  GameRun* run = engine.FindShared<GameRun>();
  const GameView* gv = scene ? scene->Root().GetComponentInChildren<GameView>(true) : nullptr;
  // `gv` can only be set when there is a scene, so this test also covers the use of `scene` below.
  if (!gv || !run) return json::object();
  const Entity& root = scene->Root();
  if (root.GetComponentInChildren<TutorialScreenView>(true)) return TutorialState(engine, root, *gv, *run);
  return PlayFieldState(engine, root, *gv, *run);
}

// Without an indent argument dump writes a single line; it throws if a string in the state isn't
// valid UTF-8.
std::string GameStateJson(Engine& engine) { return GameState(engine).dump(); }

}  // namespace onestroke
