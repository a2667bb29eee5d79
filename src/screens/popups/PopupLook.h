// How popups look: the eight interface colours (light or dark, read every frame), the standard popup
// view (a dimming backdrop that takes every touch, a panel in the safe area with a title and a close
// button), and buttons that carry the shared press behaviours.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "progress/saved/ValuePorts.h"
#include "screens/popups/ButtonTemplate.h"
#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Button;
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

enum class UiColorRole { Background, BackgroundTopbar, BackgDialog, Text1, Text2, CircleBkg, CardSquareBtn, Divider };

// The saved interface colours by role (set by the scene); an unset role reads as white.
struct UiColors {
  std::array<const IValueRef<Color>*, 8> roles{};
  Color Get(UiColorRole role) const;
};

// Keeps its graphics in their interface colours, so a popup follows light and dark mode while open.
class UiColorPainter : public ComponentOf<UiColorPainter> {
 public:
  struct Paint {
    ui::Graphic* graphic;
    UiColorRole role;
    float alpha = 1;
  };
  UiColors colors;
  std::vector<Paint> paints;

  void Add(ui::Graphic* graphic, UiColorRole role, float alpha = 1) { paints.push_back({graphic, role, alpha}); }
  void Refresh();
  void OnEnable() override { Refresh(); }
  void LateUpdate(float /*dt*/) override { Refresh(); }
  void OnCloned(const CloneMap& map) override;
};

// Keeps a panel centred in its parent and no larger than `maxSize` nor than its parent less a margin each
// side, on each axis whose `maxSize` is above 0: a list stays a readable column in a wide window, and a
// card made for a tall window still fits a wide one.
class PanelSizeLimit : public ComponentOf<PanelSizeLimit> {
 public:
  Vec2 maxSize{1100, 0};  // canvas units; 0 leaves that axis alone
  float margin = 40;
  void LateUpdate(float dt) override;
};

// Draws a fixed-size row (buttons made for a common phone's width) smaller, whole, in a parent narrower
// than it with a margin each side, so nothing sticks out of its card on a narrow phone.
class ScaleToFitWidth : public ComponentOf<ScaleToFitWidth> {
 public:
  float margin = 30;  // canvas units each side
  void LateUpdate(float dt) override;
};

// What every popup is built with: the colours and the press behaviours every button gets.
struct PopupKit {
  UiColors colors;
  std::vector<ButtonTemplateElement*> buttonElements;  // press sound, press scale
};

// The parts of a standard popup view.
struct PopupFrame {
  Entity* view = nullptr;  // named as the popup's template; the backdrop over the whole screen
  ui::CanvasGroup* group = nullptr;
  ui::RectTransform* panel = nullptr;  // the card
  ui::RectTransform* body = nullptr;   // the card below its title
  ui::Text* title = nullptr;
  ui::Button* closeButton = nullptr;   // "CloseButton"
  UiColorPainter* painter = nullptr;
};

// Adds a standard popup view under `layer`. A size component of 0 or less stretches the panel across
// the safe area on that axis (with a margin); `titleKey` is a text name ("screens.packsTitle"), empty
// for a popup that sets its title itself.
PopupFrame BuildPopupFrame(Entity& layer, const std::string& name, Vec2 panelSize, const std::string& titleKey,
                           const PopupKit& kit);

// A round icon button in the card's title band, at its left or right end (where the close button sits).
ui::Button* AddTitleButton(ui::RectTransform& panel, const char* name, const char* icon, bool left, const PopupKit& kit,
                           UiColorPainter& painter);

// On a button inside a popup: a click closes that popup (the nearest one above the button).
class PopupCloseButton : public ComponentOf<PopupCloseButton> {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _clicked;
};

// Puts a popup of kind T on a standard view: it animates the frame's card and backdrop.
template <class T>
T* AttachPopup(const PopupFrame& frame);

// Makes `entity` a button with the kit's press behaviours (sound and scale on press).
ui::Button* AddKitButton(Entity& entity, const PopupKit& kit);
// A rounded button with a label, in the card-button colour.
ui::Button* AddTextButton(Entity& parent, const char* name, const std::string& textKey, Vec2 anchor, Vec2 position,
                          Vec2 size, const PopupKit& kit, UiColorPainter& painter);
// The same with a text that is not looked up (the developers' panels).
ui::Button* AddLabelButton(Entity& parent, const char* name, const std::string& text, Vec2 anchor, Vec2 position,
                           Vec2 size, const PopupKit& kit, UiColorPainter& painter);
// Narrows a text button's label to start `left` canvas units from the button's left edge (clear of an
// icon there), keeping its margin on the right.
void StartLabelAfterIcon(ui::Button& button, float left);
// Keeps `label` showing the text of `textKey` in the player's language, also after the language changes.
void LocalizeLabel(ui::Text& label, const std::string& textKey);
// A label in an interface colour.
ui::Text* AddLabel(Entity& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                   bool bold, UiColorRole role, UiColorPainter& painter);

// The scroll view a list popup shows its items in, filling `parent` below `top` canvas units.
struct ScrollList {
  ui::ScrollRect* scroll = nullptr;
  ui::RectTransform* viewport = nullptr;
  ui::RectTransform* content = nullptr;  // hung from the viewport's top, full width
};
ScrollList BuildScrollList(Entity& parent, float top);

template <class T>
T* AttachPopup(const PopupFrame& frame) {
  T* popup = frame.view->AddComponent<T>();
  popup->group = frame.group;
  popup->panel = frame.panel;
  return popup;
}

}  // namespace onestroke
