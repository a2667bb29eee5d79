// Popup opening and closing, and the entrance animation.
#include "screens/popups/Popup.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace onestroke {

// Runs a popup's opening and closing. Open activates the view, starts the entrance coroutine and
// then notifies; Close calls OnClose while the view is still active, hides it, settles the
// entrance and only then raises its events. While the entrance runs, _animating keeps LateUpdate
// from overwriting the panel scale that the coroutine sets.
std::string KindNameOf(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

Popup::Popup(const Popup& other)
    : ComponentOf<Popup>(other), onOpen(other.onOpen), onClose(other.onClose), group(other.group), panel(other.panel) {}

void Popup::OnCloned(const CloneMap& map) {
  group = map.Remap(group);
  panel = map.Remap(panel);
}

std::string Popup::KindName() const { return KindNameOf(typeid(*this)); }

bool Popup::Showing() const { return entity().activeSelf(); }

void Popup::Open() {
  if (Showing()) return;
  entity().SetAsLastSibling();
  entity().SetActive(true);
  // Under an inactive parent the entrance is skipped, so the group is not left uninteractable
  // waiting for a routine to restore it.
  if ((group || panel) && isActiveAndEnabled()) {
    _animating = true;
    if (group) group->interactable = false;
    StartRoutine(IeEntrance());
  }
  OnOpen();
  EventOnOpen.Raise();
  onOpen.Raise();
}

void Popup::Close() {
  if (!Showing()) return;
  OnClose();
  entity().SetActive(false);  // stops the entrance
  // An entrance cut short never reaches its own EndEntrance, so alpha, interactability and scale
  // are restored here.
  EndEntrance();
  EventOnClose.Raise();
  onClose.Raise();
}

Routine Popup::IeEntrance() {
  constexpr float kStartScale = 0.9f;
  float t = 0;
  while (t < kEntranceSeconds) {
    const float k = t / kEntranceSeconds;
    // Fast at first, then slowing: halfway, k = 0.5 gives 0.75, so alpha is 0.75 and the panel
    // factor 0.9 + 0.1 * 0.75 = 0.975.
    const float eased = 1 - (1 - k) * (1 - k);
    if (group) group->alpha = eased;
    if (panel) panel->transform().localScale = Vec2(1, 1) * (PanelFitScale() * (kStartScale + (1 - kStartScale) * eased));
    co_await NextFrame();
    // Without an engine one step is the whole duration, so the loop still ends.
    t += engine() ? engine()->time().deltaTime : kEntranceSeconds;
  }
  EndEntrance();
}

void Popup::EndEntrance() {
  _animating = false;
  if (group) {
    group->alpha = 1;
    group->interactable = true;
  }
  if (panel) panel->transform().localScale = Vec2(1, 1) * PanelFitScale();
}

// Takes the tighter of the two axes: a panel 1000 tall in a room 880 tall gets (880 - 80) / 1000 =
// 0.8 unless its width asks for less. The result stays between 0.1 and 1, even in a room smaller
// than the margins.
float Popup::PanelFitScale() const {
  const ui::RectTransform* room = panel ? panel->parentRect() : nullptr;
  if (!room) return 1;
  const Vec2 own = panel->size(), space = room->size();
  float scale = 1;
  if (own.x > 0) scale = std::min(scale, (space.x - 2 * kFitMargin) / own.x);
  if (own.y > 0) scale = std::min(scale, (space.y - 2 * kFitMargin) / own.y);
  return std::max(scale, 0.1f);
}

void Popup::LateUpdate(float /*dt*/) {
  if (panel && !_animating) panel->transform().localScale = Vec2(1, 1) * PanelFitScale();
}

}  // namespace onestroke
