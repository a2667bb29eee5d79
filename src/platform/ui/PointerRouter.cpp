// Press, click and drag routing over the interface.
#include "platform/ui/PointerRouter.h"

#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace onestroke::ui {
namespace {

// Turns touches and wheel turns into calls on the enabled handler components of interface
// elements. When a finger lands, Down picks the elements for its press and its drag and keeps them
// in a record under the finger's id; Move and Up work from that record, and only the click test at
// the lift looks under the finger again. Route first drops remembered elements that have left the
// trees, because the records hold plain pointers from one frame to the next. Up must see the
// finger last, since it erases the record.
template <class Handler>
std::vector<Handler*> HandlersOn(Entity* e) {
  std::vector<Handler*> out;
  if (!e) return out;
  for (const auto& c : e->Components())
    if (c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
  return out;
}

// Nearest entity at or above `e` with an enabled handler of this kind.
template <class Handler>
Entity* HandlerAbove(Entity* e) {
  // An element whose handlers are all disabled is passed over, so the event goes to an ancestor
  // instead.
  for (; e; e = e->Parent())
    if (!HandlersOn<Handler>(e).empty()) return e;
  return nullptr;
}

// Handlers are collected before any runs: a handler may add components or change the tree.
template <class Handler, class Call>
void Send(Entity* e, Call call) {
  // A null entity yields an empty list, so callers may pass a press or drag element that was never
  // found or has been forgotten.
  for (Handler* h : HandlersOn<Handler>(e)) call(*h);
}

// Inactive entities are included: hiding an element does not make a finger forget it, though
// HandlersOn then finds nothing to call on it.
void Collect(Entity& e, std::unordered_set<const Entity*>& out) {
  out.insert(&e);
  for (const auto& child : e.Children()) Collect(*child, out);
}

}  // namespace

// At 160 dpi this is 8 pixels, at 320 dpi 16.
float PointerRouter::DragThresholdPixels() { return 8.f * Screen::dpi() / 160.f; }

void PointerRouter::RouteFrame(Engine& engine) {
  if (engine.time().frameCount == _routedFrame) return;
  // Stored before any handler runs, so a call made from inside a handler returns at once.
  _routedFrame = engine.time().frameCount;
  const std::vector<Entity*> roots = InterfaceRoots(engine);
  Route(engine.Touches().Touches(), roots);
  for (const WheelTurn& turn : engine.Shared<MouseWheel>().TakePending()) Scroll(turn, roots);
}

void PointerRouter::Scroll(const WheelTurn& turn, std::span<Entity* const> roots) {
  const PointerEventData data{0, turn.screenPosition, turn.screenPosition, {}, turn.notches};
  Send<IScrollHandler>(HandlerAbove<IScrollHandler>(RaycastInterface(roots, turn.screenPosition)),
                       [&](IScrollHandler& h) { h.OnScroll(data); });
}

void PointerRouter::Route(std::span<const Touch> touches, std::span<Entity* const> roots) {
  ForgetVanished(roots);
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Down:
        Down(t.fingerId, t.screenPosition, roots);
        break;
      case TouchPhase::Held:
        // A held finger without a record, one whose landing was not routed here, is ignored.
        if (auto it = _pointers.find(t.fingerId); it != _pointers.end()) Move(it->second, t.fingerId, t.screenPosition);
        break;
      case TouchPhase::Up:
        Up(t.fingerId, t.screenPosition, roots);
        break;
    }
  }
}

void PointerRouter::ForgetVanished(std::span<Entity* const> roots) {
  if (_pointers.empty()) return;
  std::unordered_set<const Entity*> alive;
  for (Entity* root : roots)
    if (root) Collect(*root, alive);
  for (auto& [finger, p] : _pointers) {
    // Only the pointers are cleared. The record and its dragging flag stay until the finger lifts,
    // so a finger whose element vanished cannot start a new press midway.
    if (!alive.count(p.press)) p.press = nullptr;
    if (!alive.count(p.drag)) p.drag = nullptr;
  }
}

void PointerRouter::Down(int finger, Vec2 position, std::span<Entity* const> roots) {
  Entity* hit = RaycastInterface(roots, position);
  Pointer p;
  p.pressPosition = p.lastPosition = position;
  // The search for a press handler runs all the way up before click handlers are considered, so an
  // ancestor that handles presses wins over a nearer element that only handles clicks.
  p.press = HandlerAbove<IPointerDownHandler>(hit);
  if (!p.press) p.press = HandlerAbove<IPointerClickHandler>(hit);
  p.drag = HandlerAbove<IDragHandler>(hit);
  // Stored before the handlers run; a record left under the same finger id is replaced without a
  // pointer up.
  _pointers[finger] = p;
  const PointerEventData data{finger, position, position, {}, {}};
  Send<IPointerDownHandler>(p.press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void PointerRouter::Move(Pointer& p, int finger, Vec2 position) {
  if (position == p.lastPosition) return;
  const PointerEventData data{finger, position, p.pressPosition, position - p.lastPosition, {}};
  p.lastPosition = position;
  // Measured from the landing point, so slow movement adds up over frames. Once set, the flag
  // stays, and moving back does not end the drag.
  if (!p.dragging && p.drag && Vec2::Distance(position, p.pressPosition) >= DragThresholdPixels()) {
    p.dragging = true;
    // An element that took both press and drag keeps its press and hears the pointer up at the
    // lift; the dragging flag still rules out a click.
    if (p.press != p.drag) {
      Send<IPointerUpHandler>(p.press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      p.press = nullptr;
    }
    Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnBeginDrag(data); });
  }
  // The movement that begins a drag is also sent as its first OnDrag.
  if (p.dragging) Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerRouter::Up(int finger, Vec2 position, std::span<Entity* const> roots) {
  auto it = _pointers.find(finger);
  if (it == _pointers.end()) return;
  Pointer& p = it->second;
  // Covers movement since the last held touch. It can still begin a drag here, which then rules
  // out the click below.
  Move(p, finger, position);
  const PointerEventData data{finger, position, p.pressPosition, {}, {}};
  Send<IPointerUpHandler>(p.press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (p.press && !p.dragging) {
    Entity* clickTarget = HandlerAbove<IPointerClickHandler>(RaycastInterface(roots, position));
    if (clickTarget == p.press) Send<IPointerClickHandler>(p.press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (p.dragging) Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnEndDrag(data); });
  _pointers.erase(it);
}

}  // namespace onestroke::ui
