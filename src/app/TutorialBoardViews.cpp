// Tutorial board views: ways, dots, the live line and the hand follow the board's state.
#include "app/TutorialBoardViews.h"

#include "platform/core/Entity.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "puzzle/colors/LevelColorStore.h"
#include "tutorial/GameViewTutorial.h"
#include "tutorial/TutorialHandView.h"
#include "tutorial/WayTutorial.h"

namespace onestroke {

void AddTutorialWayViewParts(WayTutorial& way, const ThemeDotStore* themes, const Camera* backdrop,
                             const BoardLook& look, const std::shared_ptr<const AnimationSet>& dotAnimations) {
  Entity& wayTemplate = way.entity();
  TutorialWayView view;
  view.themes = themes;
  view.backdrop = backdrop;
  view.way = &way;
  view.line = wayTemplate.CreateChild("Line")->AddComponent<LineRenderer>();
  view.start = AddDotParts(wayTemplate, "StartDot", look, dotAnimations);
  view.end = AddDotParts(wayTemplate, "EndDot", look, dotAnimations);
  wayTemplate.AddComponent<TutorialWayView>(view);  // added last, with every part in place
}

// Both dots must be complete, not just one. The themes and the backdrop are not checked here.
void TutorialWayView::RequiredBindings(BindingCheck& check) const {
  check(way, "way");
  check(line, "line");
  check(start.Complete() && end.Complete(), "dot pictures");
}

// A clone starts with pointers to the template's parts; without this step it would go on reading
// the template's way and drawing on the template's renderers. Themes and backdrop lie outside the
// template, so they stay shared as they are.
void TutorialWayView::OnCloned(const CloneMap& map) {
  way = map.Remap(way);
  line = map.Remap(line);
  start.Remap(map);
  end.Remap(map);
}

void TutorialWayView::LateUpdate(float /*dt*/) {
  ApplyLine(way->lineRenderer, *line);
  SyncDot(way->startDot, start, themes, backdrop);
  SyncDot(way->endDot, end, themes, backdrop);
}

void TutorialFieldView::RequiredBindings(BindingCheck& check) const {
  check(gameView, "gameView");
  check(hand, "hand");
  check(liveLine, "liveLine");
  check(handSprite, "handSprite");
}

// Reads the board's state afresh each time, so nothing has to announce a change.
void TutorialFieldView::LateUpdate(float dt) {
  ApplyLine(gameView->lineDrawPath, *liveLine);
  ApplyPicture(hand->hand, handSprite->entity(), *handSprite);
  // The glow needs at least one drawn line on a board neither passed nor restarting. In the other
  // cases Show still runs, but with null in place of a dot: before the first line, for instance,
  // AnyWayDrawn() is false and null is passed.
  const bool waiting = gameView->AnyWayDrawn() && !gameView->isPassedTutorial && !gameView->isRestarting;
  strokeEnd.Show(waiting ? gameView->verticesSelected : nullptr, gameView->levelColorStore->colorWayActive(), dt);
}

}  // namespace onestroke
