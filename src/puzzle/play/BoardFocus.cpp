// The board's dots for the keyboard focus.
#include "puzzle/play/BoardFocus.h"

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/play/GameView.h"

namespace onestroke {

// Offers the dots of the level on the board as focus targets and passes a press on one to
// GameView::TouchDot. A target's key is the address of its dot in the level's vertices, which
// DotOfKey looks up again on each use, so a key that matches no current dot leads to nothing.
// SpotOf decides whether a dot can be reached and where it is on the screen.
void BoardFocus::RequiredBindings(BindingCheck& check) const { check(gameView, "gameView"); }

std::optional<Rect> BoardFocus::SpotOf(const LevelVertices& dot) const {
  const Vec2 board = GameConst::LevelToBoard(dot);
  const Vec2 center = gameView->BoardPointToScreen(board);
  // Measured between two converted points, so the reach follows the camera's zoom.
  const float reach = Vec2::Distance(center, gameView->BoardPointToScreen(board + Vec2(gameView->rules.touchReach, 0)));
  const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (!screen.Contains(center)) return std::nullopt;
  if (ui::RaycastInterface(ui::InterfaceRoots(*engine()), center)) return std::nullopt;
  return Rect{center.x - reach, center.y - reach, 2 * reach, 2 * reach};
}

// Compares addresses without following the key, so a key left over from a closed level is not read
// through.
const LevelVertices* BoardFocus::DotOfKey(const void* key) const {
  if (!isActiveAndEnabled() || !gameView->isActiveAndEnabled() || !gameView->LevelOnBoard()) return nullptr;
  for (const LevelVertices& dot : gameView->LevelOnBoard()->vertices)
    if (&dot == key) return &dot;
  return nullptr;
}

void BoardFocus::AddFocusTargets(std::vector<FocusTarget>& targets) {
  if (!isActiveAndEnabled() || !gameView->isActiveAndEnabled() || !gameView->LevelOnBoard()) return;
  for (const LevelVertices& dot : gameView->LevelOnBoard()->vertices)
    if (const std::optional<Rect> spot = SpotOf(dot)) {
      FocusTarget t;
      t.name = "Dot:" + dot.id;
      t.spot = {*spot, kDotsGroup, true};
      t.round = true;
      t.source = this;
      t.key = &dot;
      targets.push_back(std::move(t));
    }
}

std::optional<Rect> BoardFocus::Locate(const void* key) const {
  const LevelVertices* dot = DotOfKey(key);
  return dot ? SpotOf(*dot) : std::nullopt;
}

void BoardFocus::Activate(const void* key) {
  if (const LevelVertices* dot = DotOfKey(key)) gameView->TouchDot(dot->id);
}

const void* BoardFocus::PreferredKey() {
  std::vector<FocusTarget> dots;
  AddFocusTargets(dots);
  if (dots.empty()) return nullptr;
  // Matched by id among the reachable dots; a selected dot that is covered or off the screen falls
  // through to reading order.
  if (const LevelVertices* selected = gameView->verticesSelected())
    for (const FocusTarget& t : dots)
      if (static_cast<const LevelVertices*>(t.key)->id == selected->id) return t.key;
  std::vector<FocusSpot> spots;
  for (const FocusTarget& t : dots) spots.push_back(t.spot);
  return dots[ReadingOrder(spots).front()].key;
}

}  // namespace onestroke
