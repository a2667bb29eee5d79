// Board views: the way, dot, live-line, hand and camera renderers follow the play field's state.
#include "puzzle/board/BoardViews.h"

#include <algorithm>
#include <cmath>

#include "widgets/common/InterfaceParts.h"
#include "platform/core/Accessibility.h"
#include "platform/core/Entity.h"
#include "platform/scene/AnimationPlayer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/AnimationSet.h"
#include "widgets/art/ArtCatalog.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/board/Way.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/colors/BoardInks.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintHandView.h"

namespace onestroke {

namespace {

SpriteRenderer* AddPicture(Entity& parent, const char* name, const Sprite& sprite, float size) {
  Entity* e = parent.CreateChild(name);
  auto* s = e->AddComponent<SpriteRenderer>();
  s->sprite = sprite;
  s->size = {size, size};
  return s;
}

// The state played for a request: under reduced motion the stroke end's breathing dot stands still,
// halfway up its breath.
const char* ShownState(const std::string& requested) {
  if (requested == GameConst::AnimTouchLoop && CurrentAccessibility().reducedMotion) return GameConst::AnimTouchHeld;
  return requested.c_str();
}

// Plays the dot's newest request on `player` once per request; a breathing dot follows the motion
// setting as soon as it changes.
void FollowRequest(const AnimationRequest& request, int& seen, AnimationPlayer* player) {
  if (!player || !player->HasAnimations()) return;
  const char* shown = ShownState(request.state);
  if (request.requests == seen) {
    if (request.state == GameConst::AnimTouchLoop && player->currentState() != shown) player->Play(shown);
    return;
  }
  seen = request.requests;
  player->Play(shown);
}

// Places a dot picture; its animation player owns the alpha, the way only the colour.
void PlaceDotPicture(const BoardPicture& state, Entity& entity, SpriteRenderer& sprite, AnimationPlayer* player) {
  const Vec3 at{state.position, 0};
  if (!(entity.transform.localPosition == at)) {
    entity.transform.localPosition = at;
    if (player) player->SetRestPose();
  }
  sprite.color = state.color.WithAlpha(sprite.color.a);
  sprite.sortingOrder = state.order;
  entity.SetActive(state.shown);
}

// One picture of a badge, placed by the badge element itself, in `ink` at the state's alpha.
void ApplyBadgePicture(const BoardPicture& state, SpriteRenderer& sprite, Color ink) {
  sprite.color = ink.WithAlpha(state.color.a);
  sprite.sortingOrder = state.order;
  sprite.entity().SetActive(state.shown);
}

}  // namespace

DotPictures AddDotParts(Entity& parent, const char* name, const BoardLook& look,
                        const std::shared_ptr<const AnimationSet>& animations) {
  Entity* dot = parent.CreateChild(name);
  DotPictures parts;
  parts.ringSprite = AddPicture(*dot, "Ring", ArtSprite(art_names::kDotRing), look.dotRing);
  parts.centerSprite = AddPicture(*dot, "Center", Sprite{}, look.dotCenter);
  parts.ring = &parts.ringSprite->entity();
  parts.center = &parts.centerSprite->entity();
  // A child of the ring, so it grows and shrinks with the ring's animations.
  parts.backing = AddPicture(*parts.ring, "Backing", RoundedPicture(128, 128, 64), look.dotBacking);
  parts.ringPlayer = parts.ring->AddComponent<AnimationPlayer>(animations);
  parts.centerPlayer = parts.center->AddComponent<AnimationPlayer>(animations);
  return parts;
}

bool DotPictures::Complete() const {
  return ring && center && backing && ringSprite && centerSprite && ringPlayer && centerPlayer;
}

void DotPictures::Remap(const CloneMap& map) {
  ring = map.Remap(ring);
  center = map.Remap(center);
  backing = map.Remap(backing);
  ringSprite = map.Remap(ringSprite);
  centerSprite = map.Remap(centerSprite);
  ringPlayer = map.Remap(ringPlayer);
  centerPlayer = map.Remap(centerPlayer);
}

void SyncDot(const Dot& dot, DotPictures& parts, const ThemeDotStore* themes, const Camera* backdrop) {
  PlaceDotPicture(dot.sprBgDot, *parts.ring, *parts.ringSprite, parts.ringPlayer);
  parts.backing->color = (backdrop ? backdrop->backgroundColor : Color::White()).WithAlpha(parts.ringSprite->color.a);
  parts.backing->sortingOrder = parts.ringSprite->sortingOrder - 1;
  PlaceDotPicture(dot.sprCenterBgDot, *parts.center, *parts.centerSprite, parts.centerPlayer);
  // The theme picture's file is looked up only when the theme or the dot's picture changed.
  if (themes) {
    const int theme = themes->currentBgThemeDotIndex.Value();
    if (theme != parts.shownTheme || dot.sprCenterBgDot.image != parts.shownImage) {
      parts.shownTheme = theme;
      parts.shownImage = dot.sprCenterBgDot.image;
      const std::string file = themes->BgThemeDot(dot.sprCenterBgDot.image).file;
      if (parts.centerSprite->sprite.path != file) parts.centerSprite->sprite = Sprite::FromFile(file);
    }
  }
  FollowRequest(dot.BgDotAnimator, parts.bgRequests, parts.ringPlayer);
  FollowRequest(dot.CenterDotAnimator, parts.centerRequests, parts.centerPlayer);
}

void ApplyLine(const BoardLine& state, LineRenderer& line) {
  line.SetPositionCount(2);
  line.SetPosition(0, {state.from, 0});
  line.SetPosition(1, {state.to, 0});
  line.startColor = state.startColor;
  line.endColor = state.endColor;
  line.width = state.width;
  line.sortingOrder = state.order;
  line.entity().SetActive(state.shown);
}

void ApplyPicture(const BoardPicture& state, Entity& entity, SpriteRenderer& sprite) {
  entity.transform.localPosition = {state.position, 0};
  entity.transform.localRotation = state.rotationDegrees;
  sprite.color = state.color;
  sprite.sortingOrder = state.order;
  entity.SetActive(state.shown);
}

void AddWayViewParts(Way& way, const ThemeDotStore* themes, const Camera* backdrop, const BoardLook& look,
                     std::shared_ptr<const AnimationSet> dotAnimations) {
  Entity& wayTemplate = way.entity();
  WayView view;
  view.themes = themes;
  view.backdrop = backdrop;
  view.undrawnDash = look.undrawnDash;
  view.undrawnGap = look.undrawnGap;
  view.dotRingRadius = look.dotRing / 2;
  view.way = &way;
  view.line = wayTemplate.CreateChild("Line")->AddComponent<LineRenderer>();
  view.arrow = AddPicture(wayTemplate, "Arrow", ArtSprite(art_names::kArrow), look.arrow);
  view.badge = wayTemplate.CreateChild("Badge");
  auto badgePicture = [&](const char* name, const std::string& art, int order) {
    SpriteRenderer* picture = AddPicture(*view.badge, name, ArtSprite(art), look.badge);
    picture->sortingOrder = order;
    return picture;
  };
  view.badgeBackground = badgePicture("Background", art_names::kBadgeBackground, 4);
  view.badgeFace = badgePicture("Face", art_names::kBadgeFace, 5);
  view.badgeRing = badgePicture("Ring", art_names::kBadgeRing, 6);
  view.badgeNumber = badgePicture("Number", art_names::Number(2), 7);
  view.start = AddDotParts(wayTemplate, "StartDot", look, dotAnimations);
  view.end = AddDotParts(wayTemplate, "EndDot", look, dotAnimations);
  wayTemplate.AddComponent<WayView>(view);  // added last, with every part in place
}

void WayView::RequiredBindings(BindingCheck& check) const {
  check(way, "way");
  check(line, "line");
  check(arrow, "arrow");
  check(badge && badgeBackground && badgeFace && badgeRing && badgeNumber, "badge");
  check(start.Complete() && end.Complete(), "dot pictures");
}

void WayView::OnCloned(const CloneMap& map) {
  way = map.Remap(way);
  line = map.Remap(line);
  arrow = map.Remap(arrow);
  badge = map.Remap(badge);
  badgeBackground = map.Remap(badgeBackground);
  badgeFace = map.Remap(badgeFace);
  badgeRing = map.Remap(badgeRing);
  badgeNumber = map.Remap(badgeNumber);
  start.Remap(map);
  end.Remap(map);
}

void WayView::LateUpdate(float /*dt*/) {
  const bool colorBlind = CurrentAccessibility().colorBlind;
  ApplyLine(way->lineRenderer, *line);
  const bool dashed = colorBlind && !way->IsDrawn();
  line->dashLength = dashed ? undrawnDash : 0;
  line->gapLength = dashed ? undrawnGap : 0;
  const BoardLine& state = way->lineRenderer;
  if (const Vec2 along = state.to - state.from; dashed && along.Length() > 2 * dotRingRadius) {
    const Vec2 inset = along.Normalized() * dotRingRadius;  // the dashes start and end at the rings' edges
    line->SetPosition(0, {state.from + inset, 0});
    line->SetPosition(1, {state.to - inset, 0});
  }
  ApplyPicture(way->arrowTF, arrow->entity(), *arrow);
  arrow->color = OneWayArrowTint(way->colorDot, colorBlind).WithAlpha(way->arrowTF.color.a);
  badge->SetActive(way->hasRepeatBadge && way->RepeatWayTF.shown);
  badge->transform.localPosition = {way->RepeatWayTF.position, 0};
  // Each picture keeps its own place in the fades and in the drawing order, and takes its ink.
  const BadgeInks inks = RepeatBadgeInks(way->colorAcActive, colorBlind);
  ApplyBadgePicture(way->RepeatWayBGSpr, *badgeBackground, inks.background);
  ApplyBadgePicture(way->RepeatWaySpr, *badgeFace, inks.face);
  ApplyBadgePicture(way->RepeatUndrawnSpr, *badgeRing, inks.ring);
  ApplyBadgePicture(way->numberWaySpr, *badgeNumber, inks.number);
  if (_shownNumber != way->numberWaySpr.image) {
    _shownNumber = way->numberWaySpr.image;
    badgeNumber->sprite = ArtSprite(art_names::Number(_shownNumber + 1));
  }
  SyncDot(way->startDot, start, themes, backdrop);
  SyncDot(way->endDot, end, themes, backdrop);
}

namespace {
SpriteRenderer* AddStrokeMark(Entity& field, const char* name) {
  SpriteRenderer* mark = AddPicture(field, name, RoundedPicture(128, 128, 64), kStrokeMarkSize);
  mark->sortingOrder = 3;  // over the lines and the live line, under the badges and the dots
  mark->entity().SetActive(false);
  return mark;
}
}  // namespace

void StrokeEndGlow::Build(Entity& field) { _picture = AddStrokeMark(field, "StrokeEnd"); }

void StrokeEndGlow::Show(const LevelVertices* end, Color color, float dt) {
  if (!_picture) return;
  _picture->entity().SetActive(end != nullptr);
  if (!end) {
    _pulse = 0;
    return;
  }
  constexpr float kBreath = 1.2f;  // seconds
  _pulse = std::fmod(_pulse + dt, kBreath);
  const float wave = CurrentAccessibility().reducedMotion ? 0.5f : 0.5f - 0.5f * std::cos(2 * kPi * _pulse / kBreath);
  _picture->entity().transform.localPosition = {GameConst::LevelToBoard(*end), 0};
  _picture->size = Vec2(1, 1) * kStrokeMarkSize * (0.9f + 0.1f * wave);
  _picture->color = color.WithAlpha(0.35f + 0.2f * wave);
}

void AddStrokeMarks(PlayFieldView& view) {
  view.strokeEnd.Build(view.entity());
  view.refusal = AddPicture(view.entity(), "Refusal", ArtSprite(art_names::kRefusedRing), kStrokeMarkSize);
  view.refusal->sortingOrder = 100;  // over the dots and everything drawn with them
  view.refusal->entity().SetActive(false);
}

void PlayFieldView::OnEnable() {
  _refusedMove = gameView->onRefusedMoveEvent.Connect([this](const LevelVertices& dot) {
    if (!refusal) return;
    _refusedAt = GameConst::LevelToBoard(dot);
    _refusalAge = 0;
  });
}

void PlayFieldView::OnDisable() { _refusedMove.Reset(); }

void PlayFieldView::LateUpdate(float dt) {
  if (liveLine) ApplyLine(gameView->lineDrawPath, *liveLine);
  if (handSprite && hand) {
    ApplyPicture(hand->hand, handSprite->entity(), *handSprite);
    handSprite->entity().SetActive(hand->IsShown());
  }
  const bool waiting = gameView->AnyWayDrawn() && !gameView->IsWon() && !gameView->IsRestarting();
  strokeEnd.Show(waiting ? gameView->verticesSelected() : nullptr, gameView->levelColorStore->colorWayActive(), dt);
  ShowRefusal(dt);
}

// The ring shakes sideways three times, settling, and fades out at the end: a "no" that needs no hue.
void PlayFieldView::ShowRefusal(float dt) {
  if (!refusal) return;
  const bool shown = _refusalAge < kRefusalSeconds;
  refusal->entity().SetActive(shown);
  if (!shown) return;
  const float t = _refusalAge / kRefusalSeconds;
  constexpr float kShakeBoardUnits = 0.07f;
  const float shake = kShakeBoardUnits * (1 - t) * std::sin(t * 3 * 2 * kPi);
  refusal->entity().transform.localPosition = {_refusedAt + Vec2{shake, 0}, 0};
  refusal->size = Vec2(1, 1) * kStrokeMarkSize * (0.95f + 0.1f * t);
  refusal->color = Color::White().WithAlpha(t < 0.7f ? 1 : (1 - t) / 0.3f);
  _refusalAge += dt;
}

PlayFieldView* AddPlayFieldViews(GameView& field, HintHandView& hand, const ThemeDotStore* themes, const Camera* camera,
                                 float liveLineWidth) {
  const BoardLook look;
  AddWayViewParts(*field.pathManager->way, themes, camera, look, AnimationSet::Shipped("dot"));
  Entity& entity = field.entity();
  auto* view = entity.AddComponent<PlayFieldView>();
  view->gameView = &field;
  view->hand = &hand;
  view->liveLine = entity.CreateChild("LiveLine")->AddComponent<LineRenderer>();
  AddStrokeMarks(*view);
  field.lineDrawPath.width = liveLineWidth;
  field.lineDrawPath.order = 3;
  view->handSprite = hand.entity().CreateChild("Picture")->AddComponent<SpriteRenderer>();
  view->handSprite->sprite = ArtSprite(art_names::kHintHand);
  view->handSprite->size = {look.hand, look.hand};
  view->handSprite->pivot = {0.302f, 0.814f};  // the fingertip
  hand.hand.order = 1000;
  return view;
}

BoardCameraView* AddBoardCameraView(Camera& camera, GameView& field) {
  auto* view = camera.entity().AddComponent<BoardCameraView>();
  view->boardCamera = field.cam;
  view->camera = &camera;
  const PathManager* paths = field.pathManager;
  view->dotPositions = [paths] { return DotPositionsOf(paths->ways); };
  return view;
}

void BoardCameraView::Start() {
  _framed = boardCamera->targetCamera;
  _cameraChanged = boardCamera->onChanged.Connect([this] {
    _framed = boardCamera->targetCamera;
    KeepDotsInsideArea();
  });
}

// The dots' rings (0.29 board units) and some room around them stay inside the area.
void BoardCameraView::KeepDotsInsideArea() {
  constexpr float kDotRoom = 0.45f;
  BoardCamera& board = boardCamera->targetCamera;
  board.position = _framed.position;
  board.orthographicSize = _framed.orthographicSize;
  const std::vector<Vec2> dots = dotPositions ? dotPositions() : std::vector<Vec2>{};
  if (!boardArea || dots.empty()) return;
  Vec2 low = dots.front(), high = dots.front();
  for (const Vec2& p : dots) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  const Rect figure{low.x - kDotRoom, low.y - kDotRoom, high.x - low.x + 2 * kDotRoom, high.y - low.y + 2 * kDotRoom};
  // The area as a share of the canvas, which covers the screen; an area squeezed to nothing (the
  // interface takes the whole height) leaves the framing alone.
  if (boardArea->rect().width <= 0 || boardArea->rect().height <= 0) return;
  const Rect area = boardArea->WorldRect();
  Entity* root = &boardArea->entity();
  while (root->Parent() && ui::RectOf(*root->Parent())) root = root->Parent();
  const Rect screen = ui::RectOf(*root)->WorldRect();
  if (screen.width <= 0 || screen.height <= 0) return;
  Rect share{(area.x - screen.x) / screen.width, (area.y - screen.y) / screen.height, area.width / screen.width,
             area.height / screen.height};
  if (const float covered = reservedRoom ? reservedRoom->CoveredShareFromBottom() : 0; covered > share.y) {
    share.height -= covered - share.y;  // a room that reaches down into what another part covers
    share.y = covered;
    if (share.height <= 0) return;
  }
  // A wide room, or one beside other content (a landscape window, the controls or the tutorial's texts
  // beside the board), is filled by the figure, centred in it; a tall room across the window keeps the
  // board camera's own framing, only moved or widened where a dot would leave the room.
  constexpr float kLeastVisibleHeight = 6;  // board units: about what a phone's portrait screen shows
  constexpr float kAcrossTheWindow = 0.99f;  // share of the window's width
  const bool filled = area.width > area.height || share.width < kAcrossTheWindow;
  const BoardCamera fitted =
      filled ? FitFigureInside(board, figure, share, kLeastVisibleHeight) : KeepFigureInside(board, figure, share);
  board.position = fitted.position;
  board.orthographicSize = fitted.orthographicSize;
}

void BoardCameraView::Update(float /*dt*/) {
  // The size the scene renderer last drew the camera at.
  const Vec2 screen{static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
  BoardCamera& board = boardCamera->targetCamera;
  if (board.screenPixels == screen) return;
  board.screenPixels = screen;
  boardCamera->RefreshView();
}

void BoardCameraView::LateUpdate(float /*dt*/) {
  KeepDotsInsideArea();  // the bars may have moved with the screen
  const BoardCamera& board = boardCamera->targetCamera;
  camera->entity().transform.localPosition = board.position;
  camera->orthographicSize = board.orthographicSize;
}

}  // namespace onestroke
