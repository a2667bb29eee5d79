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

void AddTutorialWayViewParts(Entity& wayTemplate, const ThemeDotStore* themes, const Camera* backdrop, const BoardLook& look,
                             const std::shared_ptr<const AnimationSet>& dotAnimations) {
  wayTemplate.CreateChild("Line")->AddComponent<LineRenderer>();
  AddDotParts(wayTemplate, "StartDot", look, dotAnimations);
  AddDotParts(wayTemplate, "EndDot", look, dotAnimations);
  auto* view = wayTemplate.AddComponent<TutorialWayView>();
  view->themes = themes;
  view->backdrop = backdrop;
}

void TutorialWayView::Awake() {
  Entity& e = entity();
  _way = e.GetComponent<WayTutorial>();
  _line = e.FindChild("Line")->GetComponent<LineRenderer>();
  _start = FindDotParts(e, "StartDot");
  _end = FindDotParts(e, "EndDot");
}

void TutorialWayView::LateUpdate(float /*dt*/) {
  if (!_way) return;
  ApplyLine(_way->lineRenderer, *_line);
  SyncDot(_way->startDot, _start, themes, backdrop);
  SyncDot(_way->endDot, _end, themes, backdrop);
}

void TutorialFieldView::LateUpdate(float dt) {
  ApplyLine(gameView->lineDrawPath, *liveLine);
  ApplyPicture(hand->hand, handSprite->entity(), *handSprite);
  const bool waiting = gameView->isAtleastOneWayDrawed() && !gameView->isPassedTutorial && !gameView->isRestarting;
  strokeEnd.Show(waiting ? gameView->verticesSelected : nullptr, gameView->levelColorStore->colorWayActive(), dt);
}

}  // namespace onestroke
