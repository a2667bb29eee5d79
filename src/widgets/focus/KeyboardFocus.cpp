// The keyboard focus: keys, targets, the ring's place.
#include "widgets/focus/KeyboardFocus.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "widgets/common/VisibleButtons.h"

namespace onestroke {
namespace {

// Turns navigation keys into a remembered focus and keeps a ring on whatever it rests on. Move,
// Step and Press each collect the current targets afresh and go through ReadyToAct, which may use
// the key up just to show the ring. FocusOn sets the focus, its history and the ring's place
// together, while LateUpdate hides the ring on a touch and otherwise looks the target up again
// each frame. The ring reads the result through the callback installed in OnEnable.
constexpr int kControlsGroup = 0;
constexpr int kRingSortingOrder = 20000;  // over every screen, popup and test ad

std::optional<FocusDirection> DirectionOf(KeyCode key) {
  switch (key) {
    case KeyCode::Up: return FocusDirection::Up;
    case KeyCode::Down: return FocusDirection::Down;
    case KeyCode::Left: return FocusDirection::Left;
    case KeyCode::Right: return FocusDirection::Right;
    default: return std::nullopt;
  }
}

// Keeps the order of `targets`, so an index that NextInDirection or ReadingOrder gives for the
// spots also indexes the targets.
std::vector<FocusSpot> SpotsOf(const std::vector<FocusTarget>& targets) {
  std::vector<FocusSpot> spots;
  spots.reserve(targets.size());
  for (const FocusTarget& t : targets) spots.push_back(t.spot);
  return spots;
}

}  // namespace

void KeyboardFocus::RequiredBindings(BindingCheck& check) const { check(ring, "ring"); }

// Needs `ring` set already. The ring calls the callback at each drawing, so a change of _shown or
// _ringPlace takes effect without notifying it.
void KeyboardFocus::OnEnable() {
  _keys = engine()->Shared<Keyboard>().onKeyDown.Connect([this](KeyPress press) { OnKey(press); });
  ring->place = [this] { return _shown ? _ringPlace : std::nullopt; };
}

// Both callbacks capture `this`, so both are dropped here. The focus, its history and _shown stay,
// and enabling again resumes from them.
void KeyboardFocus::OnDisable() {
  _keys.Reset();
  ring->place = nullptr;
}

// Only Enter and Space look at `repeat`: repeated arrow or Tab presses go on moving the focus, but
// a held Enter activates its target once.
void KeyboardFocus::OnKey(const KeyPress& press) {
  if (press.ctrl || press.alt || (standsAside && standsAside())) return;
  if (const std::optional<FocusDirection> direction = DirectionOf(press.key)) {
    Move(*direction);
  } else if (press.key == KeyCode::Tab) {
    Step(press.shift ? -1 : 1);
  } else if ((press.key == KeyCode::Enter || press.key == KeyCode::Space) && !press.repeat) {
    Press();
  }
}

std::vector<FocusTarget> KeyboardFocus::Targets() {
  std::vector<FocusTarget> targets;
  for (const FocusableButton& found : FocusableButtons(*engine())) {
    ui::RectTransform* rect = ui::RectOf(found.button->entity());
    if (!rect) continue;
    FocusTarget t;
    t.name = found.button->entity().name;
    t.spot = {rect->WorldRect(), kControlsGroup, false};
    t.button = found.button;
    t.list = found.list;
    targets.push_back(std::move(t));
  }
  for (IFocusSource* source : sources) source->AddFocusTargets(targets);
  return targets;
}

// Matches by button pointer or by source and key, so two targets with the same name stay distinct.
int KeyboardFocus::IndexOfFocus(const std::vector<FocusTarget>& targets) const {
  if (!_focus) return -1;
  for (size_t i = 0; i < targets.size(); ++i)
    if (_focus->Is(targets[i])) return static_cast<int>(i);
  return -1;
}

// `targets` must not be empty, because the last resort takes the front of the reading order. The
// result refers into `targets` and lives only as long as that vector.
const FocusTarget& KeyboardFocus::StartTarget(const std::vector<FocusTarget>& targets) const {
  auto withKey = [&](const IFocusSource* source, const void* key) -> const FocusTarget* {
    if (!key) return nullptr;
    for (const FocusTarget& t : targets)
      if (t.source == source && t.key == key) return &t;
    return nullptr;
  };
  // _focus outlives its target, so the source it was in is still known here. A preferred key
  // counts only if it is among `targets`.
  if (_focus && _focus->source)
    if (const FocusTarget* t = withKey(_focus->source, _focus->source->PreferredKey())) return *t;
  for (auto it = _history.rbegin(); it != _history.rend(); ++it)
    for (const FocusTarget& t : targets)
      if (it->Is(t)) return t;
  for (IFocusSource* source : sources)
    if (const FocusTarget* t = withKey(source, source->PreferredKey())) return *t;
  return targets[ReadingOrder(SpotsOf(targets)).front()];
}

// After true, IndexOfFocus(targets) is not -1, which the callers' casts to size_t rely on.
// Example: a touch hides the ring but keeps the focus, so the next Right shows the ring where it
// was and the one after moves it.
bool KeyboardFocus::ReadyToAct(const std::vector<FocusTarget>& targets) {
  if (targets.empty()) return false;
  const int at = IndexOfFocus(targets);
  if (_shown && at >= 0) return true;
  FocusOn(at >= 0 ? targets[static_cast<size_t>(at)] : StartTarget(targets));
  _shown = true;
  return false;
}

void KeyboardFocus::FocusOn(const FocusTarget& target) {
  _focus = Focus{target.name, target.button, target.source, target.key, target.round};
  // Taking out the older entry first keeps each target in the history once, with the latest at the
  // back. It grows by one per call, so dropping one entry is enough to hold it at kHistory.
  std::erase_if(_history, [&](const Focus& f) { return f.Is(target); });
  _history.push_back(*_focus);
  if (_history.size() > static_cast<size_t>(kHistory)) _history.erase(_history.begin());
  // A target 100 high asks for a margin of 60 round it.
  if (target.list) target.list->ScrollToShow(target.spot.rect, target.spot.rect.height * kListMargin);
  // Looked up again rather than taken from `target.spot`, whose rectangle was measured before the
  // scroll.
  _ringPlace = Locate();
}

void KeyboardFocus::Move(FocusDirection direction) {
  const std::vector<FocusTarget> targets = Targets();
  if (!ReadyToAct(targets)) return;
  const std::vector<FocusSpot> spots = SpotsOf(targets);
  if (const auto next = NextInDirection(spots, static_cast<size_t>(IndexOfFocus(targets)), direction))
    FocusOn(targets[*next]);
}

// Steps through positions in reading order, not target indices: with order {2, 0, 1} and the focus
// on target 0, Tab goes from position 1 to 2, which is target 1. The sum is signed so that
// Shift+Tab at position 0 gives -1 and is refused.
void KeyboardFocus::Step(int by) {
  const std::vector<FocusTarget> targets = Targets();
  if (!ReadyToAct(targets)) return;
  const std::vector<size_t> order = ReadingOrder(SpotsOf(targets));
  const auto at = std::find(order.begin(), order.end(), static_cast<size_t>(IndexOfFocus(targets)));
  const long place = static_cast<long>(at - order.begin()) + by;
  if (place >= 0 && place < static_cast<long>(order.size())) FocusOn(targets[order[static_cast<size_t>(place)]]);
}

// The first Enter only reveals the ring, so nothing is activated before the player has seen where
// the focus is.
void KeyboardFocus::Press() {
  const std::vector<FocusTarget> targets = Targets();
  if (!ReadyToAct(targets)) return;
  const FocusTarget& target = targets[static_cast<size_t>(IndexOfFocus(targets))];
  if (target.button)
    PressButton(*target.button);
  else
    target.source->Activate(target.key);
}

std::optional<FocusRingPlace> KeyboardFocus::Locate() const {
  if (!_focus) return std::nullopt;
  if (_focus->button) {
    // The remembered pointer is only handed over for lookup; the entity is reached through the
    // button found.
    const std::optional<FocusableButton> found = StillFocusable(*engine(), _focus->button);
    ui::RectTransform* rect = found ? ui::RectOf(found->button->entity()) : nullptr;
    if (!rect) return std::nullopt;
    return FocusRingPlace{rect->WorldRect(), false};
  }
  if (const std::optional<Rect> rect = _focus->source->Locate(_focus->key)) return FocusRingPlace{*rect, _focus->round};
  return std::nullopt;
}

void KeyboardFocus::LateUpdate(float) {
  for (const Touch& touch : engine()->Touches().Touches())
    if (touch.phase == TouchPhase::Down) _shown = false;
  if (!_shown) return;
  // _shown stays set, so the ring returns by itself once the other screen is done.
  if (standsAside && standsAside()) {
    _ringPlace.reset();
    return;
  }
  _ringPlace = Locate();
  if (_ringPlace) return;
  // The target has gone: the ring goes to what is there now, if anything is yet.
  const std::vector<FocusTarget> targets = Targets();
  // With no targets the ring has no place but _shown remains true, so this is tried again on the
  // next frame.
  if (!targets.empty()) FocusOn(StartTarget(targets));
}

KeyboardFocus* AddKeyboardFocus(Entity& parent, IValueRef<bool>* darkMode) {
  Entity* canvasEntity = parent.CreateChild("FocusRing");
  // OnEnable uses `ring`, so the entity stays inactive until the ring has been assigned.
  canvasEntity->SetActive(false);  // wakes once bound
  canvasEntity->AddComponent<ui::Canvas>()->sortingOrder = kRingSortingOrder;
  auto* scaler = canvasEntity->AddComponent<ui::CanvasScaler>();  // the ring is as thick as the screens' lines
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;
  auto* ring = canvasEntity->CreateChild("Ring")->AddComponent<FocusRing>();
  ring->darkMode = darkMode;
  auto* focus = canvasEntity->AddComponent<KeyboardFocus>();
  focus->ring = ring;
  canvasEntity->SetActive(true);
  return focus;
}

}  // namespace onestroke
