// Finding and pressing the buttons on the screen.
#include "widgets/common/VisibleButtons.h"

#include <algorithm>
#include <span>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"

namespace onestroke {

namespace {

// A tap on the button's centre would land on it: it shows there, inside its masks, under nothing else.
bool TapReaches(ui::Button& button, std::span<Entity* const> roots) {
  ui::RectTransform* rect = ui::RectOf(button.entity());
  if (!rect) return false;
  // The hit is often a label or icon inside the button, so its ancestors are searched as well.
  // Something covering the button leads up to a root without meeting it, and no hit at all gives
  // false.
  for (Entity* hit = ui::RaycastInterface(roots, rect->WorldRect().Center()); hit; hit = hit->Parent())
    if (hit == &button.entity()) return true;
  return false;
}

// The vertical scroll view the button lies in, if any.
ui::ScrollRect* ListAround(const ui::Button& button) {
  for (Entity* e = button.entity().Parent(); e; e = e->Parent())
    if (auto* scroll = e->GetComponent<ui::ScrollRect>(); scroll && scroll->vertical && scroll->enabled()) return scroll;
  return nullptr;
}

// A tap on the list's window, at its point nearest the button, lands in the list: scrolling would bring
// the button there.
bool ListReaches(ui::ScrollRect& list, ui::Button& button, std::span<Entity* const> roots) {
  ui::RectTransform* view = list.viewport ? list.viewport : ui::RectOf(list.entity());
  ui::RectTransform* rect = ui::RectOf(button.entity());
  if (!view || !rect) return false;
  const Rect window = view->WorldRect();
  if (window.width < 2 || window.height < 2) return false;
  const Vec2 center = rect->WorldRect().Center();
  const Vec2 nearest{std::clamp(center.x, window.x + 1, window.x + window.width - 1),
                     std::clamp(center.y, window.y + 1, window.y + window.height - 1)};
  for (Entity* hit = ui::RaycastInterface(roots, nearest); hit; hit = hit->Parent())
    if (hit == &list.entity()) return true;
  return false;
}

std::optional<FocusableButton> Focusable(ui::Button& button, std::span<Entity* const> roots) {
  if (!button.IsInteractable()) return std::nullopt;
  ui::ScrollRect* list = ListAround(button);
  if (TapReaches(button, roots) || (list && ListReaches(*list, button, roots))) return FocusableButton{&button, list};
  return std::nullopt;
}

// Appends a parent before its children, and siblings in order, so the list follows the draw order.
// An inactive element ends the walk for its whole subtree.
void CollectButtons(Entity& e, std::vector<ui::Button*>& out) {
  if (!e.activeInHierarchy()) return;
  for (auto* button : e.GetComponents<ui::Button>()) out.push_back(button);
  for (const auto& child : e.Children()) CollectButtons(*child, out);
}

template <class Handler, class Call>
void SendToAll(Entity& e, Call call) {
  // Handlers are gathered before any is called, so a call that adds a component does not disturb
  // the loop over the component list.
  std::vector<Handler*> handlers;
  for (const auto& c : e.Components())
    if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.push_back(h);
  for (Handler* h : handlers) call(*h);
}

// Buttons of the active interface, laid out, in drawing order.
std::vector<ui::Button*> ButtonsInDrawOrder(std::span<Entity* const> roots) {
  std::vector<ui::Button*> drawOrder;
  for (ui::Canvas* canvas : ui::CanvasesInDrawOrder(roots)) {
    canvas->UpdateLayout();
    CollectButtons(canvas->entity(), drawOrder);
  }
  return drawOrder;
}

}  // namespace

std::vector<ui::Button*> PressableButtons(Engine& engine) {
  std::vector<Entity*> roots = ui::InterfaceRoots(engine);
  const std::vector<ui::Button*> drawOrder = ButtonsInDrawOrder(roots);
  std::vector<ui::Button*> pressable;
  for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
    if ((*it)->IsInteractable() && TapReaches(**it, roots)) pressable.push_back(*it);
  return pressable;
}

std::vector<FocusableButton> FocusableButtons(Engine& engine) {
  std::vector<Entity*> roots = ui::InterfaceRoots(engine);
  const std::vector<ui::Button*> drawOrder = ButtonsInDrawOrder(roots);
  std::vector<FocusableButton> focusable;
  for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
    if (auto found = Focusable(**it, roots)) focusable.push_back(*found);
  return focusable;
}

std::optional<FocusableButton> StillFocusable(Engine& engine, const ui::Button* button) {
  std::vector<Entity*> roots = ui::InterfaceRoots(engine);
  for (ui::Button* b : ButtonsInDrawOrder(roots))
    if (b == button) return Focusable(*b, roots);
  return std::nullopt;
}

// Tries matching buttons from the topmost down, and for each one the vertical scroll views around
// it from the innermost outwards. A button without such a scroll view is passed over, even if it
// is already in reach. A scroll view that did not help stays at its last position, the bottom,
// while the next one outwards is tried.
ui::Button* ScrollIntoReach(Engine& engine, const std::string& name) {
  constexpr int kSteps = 20;  // scroll positions tried, top to bottom
  std::vector<Entity*> roots = ui::InterfaceRoots(engine);
  std::vector<ui::Button*> buttons;
  for (ui::Canvas* canvas : ui::CanvasesInDrawOrder(roots)) CollectButtons(canvas->entity(), buttons);
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    if ((*it)->entity().name != name || !(*it)->IsInteractable()) continue;
    for (Entity* e = (*it)->entity().Parent(); e; e = e->Parent()) {
      auto* scroll = e->GetComponent<ui::ScrollRect>();
      if (!scroll || !scroll->vertical) continue;
      for (int step = 0; step <= kSteps; ++step) {
        // Position 1 is the top and 0 the bottom: step 5 of 20 gives 0.75. Both ends are tried, so
        // there are 21 positions.
        scroll->SetVerticalNormalizedPosition(1.f - static_cast<float>(step) / kSteps);
        // Moving the content changes the rectangles that TapReaches reads, so the layout is
        // brought up to date at each step.
        for (ui::Canvas* canvas : ui::CanvasesInDrawOrder(roots)) canvas->UpdateLayout();
        if (TapReaches(**it, roots)) return *it;
      }
    }
  }
  return nullptr;
}

// Does not test whether the button is interactable or in reach; PressableButtons and
// ScrollIntoReach do that. An element without a rectangle still gets the events, with the position
// left at its default.
void PressButton(ui::Button& button) {
  ui::PointerEventData data;
  if (ui::RectTransform* rect = ui::RectOf(button.entity())) {
    const Rect r = rect->WorldRect();
    data.position = data.pressPosition = r.Center();
  }
  Entity& e = button.entity();
  SendToAll<ui::IPointerDownHandler>(e, [&](ui::IPointerDownHandler& h) { h.OnPointerDown(data); });
  SendToAll<ui::IPointerUpHandler>(e, [&](ui::IPointerUpHandler& h) { h.OnPointerUp(data); });
  SendToAll<ui::IPointerClickHandler>(e, [&](ui::IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace onestroke
