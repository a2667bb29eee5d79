// Base of every popup: a view of the popup layer that is showing while active, with its open and close
// order, its events, and a short fade-and-grow entrance.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace onestroke {

namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui

// Derive popups with ComponentOf<Self, Popup>. A popup is built once, in its layer, and never copied:
// a copy remaps the base's views only.
class Popup : public ComponentOf<Popup> {
 public:
  Popup() = default;
  Popup(const Popup& other);  // a copy keeps the scene wiring, not the code subscriptions

  Event<> onOpen;   // scene-wired, raised after opening
  Event<> onClose;  // scene-wired, raised after closing
  Event<> EventOnOpen;   // code event, raised after opening, before onOpen
  Event<> EventOnClose;  // code event, raised after closing, before onClose

  // The entrance: `group` fades in and `panel` grows to its size; while it runs the popup's buttons
  // take no press (the popup's backdrop still takes every touch). Either may be unset.
  ui::CanvasGroup* group = nullptr;
  ui::RectTransform* panel = nullptr;
  static constexpr float kEntranceSeconds = 0.16f;
  static constexpr float kFitMargin = 40;  // canvas units kept between a panel drawn smaller and its room's edges

  // The scale `panel` is drawn at: 1, or smaller where its room (its parent) is lower or narrower than
  // it with a margin each side (a card made for a tall window in a landscape one), so it shows whole.
  float PanelFitScale() const;

  // The popup's own view is active (whatever its parents are).
  bool Showing() const;
  // Puts the view above its sibling popups, shows it, then OnOpen, EventOnOpen, onOpen; nothing when
  // already showing. Overrides call this first, then refresh.
  virtual void Open();
  // OnClose, hides the view, then EventOnClose, onClose; nothing when not showing.
  virtual void Close();
  // Once, when the popup manager registers the popup.
  virtual void Init() {}

  // The popup's kind as its class is named ("PopupListPacks"), for logs and the scenario tool; a popup
  // whose class was renamed keeps its older kind name.
  virtual std::string KindName() const;
  bool IsAnimating() const { return _animating; }

  void OnCloned(const CloneMap& map) override;
  void LateUpdate(float dt) override;  // keeps the panel fitted as the window changes

 protected:
  virtual void OnOpen() {}
  virtual void OnClose() {}

 private:
  Routine IeEntrance();
  void EndEntrance();
  bool _animating = false;
};

// "PopupListPacks" for onestroke::PopupListPacks: a C++ type's name without its namespaces.
std::string KindNameOf(const std::type_info& type);

}  // namespace onestroke
