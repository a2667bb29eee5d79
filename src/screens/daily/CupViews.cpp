// The cup's fill, its stars placed on markers, and the twinkling stars.
#include "screens/daily/CupViews.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

namespace {

// A share of the month won becomes a picture fill and, from kCupFullShare up, a show of stars.
// CupViews passes the share to ActiveCupView, whose routine takes pooled stars and places them on
// markers one at a time, while StarsDotsCupEffect wakes its own fixed stars in turn. Once placed,
// each star animates itself from its own clock in Update. Starting either show again first clears
// the stars and routine of the previous one.
constexpr float kStarPopSeconds = 0.25f;
constexpr float kStarPulseSeconds = 1.6f;

}  // namespace

float RandomUnit() {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<float>(0.f, 1.f)(generator);
}

// The share is mapped onto the span from the foot's top to the rim, not onto the whole picture.
// For 0.5, foot is 0.10 / 0.74, about 0.135, and the result is 0.54, halfway between 0.22 and
// 0.86. The ends are returned directly, so 1 gives 1 and not 0.86.
float CupFillLevel(float share) {
  if (share <= 0) return 0;
  if (share >= 1) return 1;
  const float foot = (kCupFootTop - kCupInkBottom) / (kCupInkTop - kCupInkBottom);
  return kCupInkBottom + (foot + share * (1 - foot)) * (kCupInkTop - kCupInkBottom);
}

std::string DaysWonText(float share, const DateTime& month) {
  const int days = DateTime::DaysInMonth(month.Year(), month.Month());
  // Rounding recovers the whole day count from a float share: 7/31 times 31 may land just under 7,
  // which truncation would show as 6.
  return std::to_string(std::lround(share * static_cast<float>(days))) + "/" + std::to_string(days);
}

void StarAnimGif::Setup(Vec2 position, Vec2 size) {
  Log::Info(fmt::format("StarAnimGif: ({}, {}) | ({}, {})", position.x, position.y, size.x, size.y));
  // A squared length near zero means no size has been kept yet. The random factor below applies to
  // this kept size, not to the current one, so a reused star does not shrink or grow from one
  // Setup to the next.
  if (defaultSize.x * defaultSize.x + defaultSize.y * defaultSize.y < 1e-10f) defaultSize = size;
  if (rectTF) {
    rectTF->anchoredPosition = position;
    const float factor = 0.6f + 0.6f * RandomUnit();
    rectTF->sizeDelta = {defaultSize.x * factor, defaultSize.y * factor};
  }
  _age = 0;
  Active();
}

void StarAnimGif::Update(float dt) {
  _age += dt;
  if (!img) return;
  // A pop from nothing to a little over its size, then a slow breath.
  const float scale = _age < kStarPopSeconds
                          ? std::sin(_age / kStarPopSeconds * kPi * 0.6f) / std::sin(kPi * 0.6f) * 1.1f
                          : 1.f + 0.08f * std::sin((_age - kStarPopSeconds) / kStarPulseSeconds * 2 * kPi);
  img->entity().transform.localScale = {scale, scale};
}

void StarAnimGif::OnCloned(const CloneMap& map) {
  rectTF = map.Remap(rectTF);
  img = map.Remap(img);
}

void ActiveCupView::SetFillAmount(float fill) {
  if (imgCup) imgCup->fillAmount = std::clamp(fill, 0.f, 1.f);
}

// The state is remembered even while the view is disabled, which lets OnEnable start the stars
// later. Old stars and a running routine go first; otherwise a repeated call would leave two
// routines placing stars.
void ActiveCupView::SetActiveCup(bool isActive) {
  _isActive = isActive;
  _pooler.InActiveAll();
  if (IsRoutineRunning(_starRoutine)) StopRoutine(_starRoutine);
  if (starsDots) {
    starsDots->entity().SetActive(isActive);
    if (isActive && starsDots->isActiveAndEnabled()) starsDots->Setup();
  }
  // A cup that is not showing gets its stars when it shows (OnEnable).
  if (isActive && isActiveAndEnabled()) _starRoutine = StartRoutine(IeShowStars());
}

std::vector<StarAnimGif*> ActiveCupView::Stars() const {
  if (!starTemplate) return {};
  return _pooler.GetPooler(*starTemplate).ListActive<StarAnimGif>();
}

Routine ActiveCupView::IeShowStars() {
  for (ui::RectTransform* marker : starGifPosGen) {
    if (!marker) continue;
    // The marker's anchored position is used unchanged, which fits only while star and marker
    // share the parent rectTF. An empty marker is skipped without a wait.
    if (StarAnimGif* star = _pooler.GetObj(starTemplate, rectTF ? &rectTF->entity() : nullptr))
      star->Setup(marker->anchoredPosition, {static_cast<float>(sizeStar), static_cast<float>(sizeStar)});
    co_await WaitSeconds(kSecondsBetweenStars);
  }
  co_await NextFrame();
}

void ActiveCupView::OnEnable() {
  if (starTemplate) starTemplate->entity().SetActive(false);
  if (_isActive) SetActiveCup(true);
}

void ActiveCupView::Start() {
  if (!setActiveOnStart) return;
  SetFillAmount(1);
  SetActiveCup(true);
}

void ActiveCupView::OnCloned(const CloneMap& map) {
  rectTF = map.Remap(rectTF);
  starTemplate = map.Remap(starTemplate);
  for (ui::RectTransform*& marker : starGifPosGen) marker = map.Remap(marker);
  imgCup = map.Remap(imgCup);
  starsDots = map.Remap(starsDots);
  // The copied handle belongs to the source's routine, so the clone starts with an empty one.
  _starRoutine = {};
}

void CupViews::setActiveCup(float percent) {
  percentDone = percent;
  RefreshView();
}

void CupViews::RefreshView() {
  if (!activeCupView) return;
  activeCupView->SetFillAmount(CupFillLevel(percentDone));
  activeCupView->SetActiveCup(percentDone >= kCupFullShare);
}

void CupViews::OnCloned(const CloneMap& map) { activeCupView = map.Remap(activeCupView); }

void StarEffect::Setup(float panelWidth, float panelHeight, float sizeChild) {
  widthParent = panelWidth;
  heightParent = panelHeight;
  if (rectTF) rectTF->sizeDelta = {sizeChild, sizeChild};
  // The move comes last because it reads the panel size stored above.
  MoveToRandomSpot();
}

void StarEffect::MoveToRandomSpot() {
  const float r1 = RandomUnit();
  const float s1 = RandomUnit() < 0.5f ? -1.f : 1.f;
  const float r2 = RandomUnit();
  const float s2 = RandomUnit() < 0.5f ? -1.f : 1.f;
  // Half the panel times 0.8 is the furthest offset on either side: a width of 100 gives -40 to
  // 40.
  if (rectTF) rectTF->anchoredPosition = {r1 * widthParent * 0.8f * 0.5f * s1, r2 * heightParent * 0.8f * 0.5f * s2};
  timeSetRandomPos = 0;
}

void StarEffect::OnEnable() {
  _clipTime = 0;
  ApplyClip();
}

// The scale and alpha are zero for the first 0.45 seconds, then follow half a sine wave that peaks
// at 1.0 second and ends at 1.55. The clamp removes a tiny negative value that rounding could
// leave at the end.
void StarEffect::ApplyClip() {
  float shown = 0;
  if (_clipTime > kHiddenSeconds) shown = std::sin((_clipTime - kHiddenSeconds) / kShownSeconds * kPi);
  shown = std::max(shown, 0.f);
  entity().transform.localScale = {shown, shown};
  if (img) img->color = img->color.WithAlpha(shown);
}

void StarEffect::Update(float dt) {
  timeSetRandomPos += dt;
  _clipTime = std::fmod(_clipTime + dt, kHiddenSeconds + kShownSeconds);
  ApplyClip();
  // Both alpha and scale must be near zero, so the jump to a new spot is not seen.
  const bool invisible = (!img || img->color.a <= 0.03f) && entity().transform.localScale.x <= 0.02f;
  if (invisible && timeSetRandomPos >= kMinSecondsBeforeMove) MoveToRandomSpot();
}

void StarEffect::OnCloned(const CloneMap& map) {
  rectTF = map.Remap(rectTF);
  img = map.Remap(img);
}

void StarsDotsCupEffect::Setup() {
  for (StarEffect* star : stars)
    if (star) star->entity().SetActive(false);
  StopAllRoutines();
  StartRoutine(IePlaceStars());
}

void StarsDotsCupEffect::Start() { Setup(); }

Routine StarsDotsCupEffect::IePlaceStars() {
  // Clamping before the cast matters: a count of -1 becomes 0 here, where a direct cast would give
  // a huge number. Stars past the count stay hidden.
  const size_t count = std::min(static_cast<size_t>(std::max(starGenCount, 0)), stars.size());
  const Vec2 size = panel ? panel->size() : Vec2{};
  for (size_t i = 0; i < count; ++i) {
    if (!stars[i]) continue;
    // Activation comes first: OnEnable puts the clip at its hidden start, so Setup then sizes and
    // moves a star that cannot be seen.
    stars[i]->entity().SetActive(true);
    stars[i]->Setup(size.x, size.y, sizeChild);
    co_await WaitSeconds(kSecondsBetweenStars);
  }
  co_await NextFrame();
}

void StarsDotsCupEffect::OnCloned(const CloneMap& map) {
  panel = map.Remap(panel);
  for (StarEffect*& star : stars) star = map.Remap(star);
}

}  // namespace onestroke
