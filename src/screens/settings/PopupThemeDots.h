// The theme picker: one tile per dot theme with its thumbnail, the theme in use marked; a tap stores the
// chosen theme's id, and the board re-colours from the saved value.
#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "progress/saved/ValuePorts.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "screens/popups/Popup.h"
#include "widgets/pool/ObjPooler.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {

namespace ui {
class Button;
class Image;
}  // namespace ui

// One theme tile, pooled by the picker.
class ThemeDotItemUI : public ComponentOf<ThemeDotItemUI, ObjPooler> {
 public:
  using ClickCallback = std::function<void(const ThemeDotDataObject&)>;

  ui::Image* BgSpr = nullptr;       // the thumbnail
  Entity* viewActive = nullptr;     // shown on the theme in use
  Entity* viewInActive = nullptr;   // shown on the others
  ui::Button* button = nullptr;     // the tile's own button
  ClickCallback clickItemEvent;
  const ThemeDotDataObject* theme = nullptr;

  // `colorDot` is not used: the tint carries the dot colour for the default theme.
  void Setup(const ThemeDotDataObject& theme, Color colorBg, Color colorDot, bool isActive, ClickCallback clickItemEvent);
  void buttonCLick();
  bool IsActiveMarked() const;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  Subscription _clicked;
};

class PopupThemeDots : public ComponentOf<PopupThemeDots, Popup> {
 public:
  const LevelColorStore* _levelColorStore = nullptr;
  ThemeDotItemUI* itemTemplate = nullptr;  // hidden, inside the popup
  const ThemeDotStore* _themeDotStore = nullptr;
  Entity* containerTF = nullptr;           // its layout places the tiles
  IValueRef<int>* currentIndexThemeDot = nullptr;
  float defaultHeightPopUp = 1200;         // the panel's height after filling, canvas units

  void Open() override;
  // Fills the list again: every theme of the store in order, the one in use marked.
  void ShowListTheme();
  void UpdateNewThemeIndex(const ThemeDotDataObject& theme);
  // The tiles shown, in list order.
  std::vector<ThemeDotItemUI*> Tiles() const;

  void OnEnable() override;
  void OnDisable() override;
  // A choice, or a new dot colour for the default theme's tint, refills the list once per frame.
  void LateUpdate(float dt) override;

 private:
  Color DefaultThemeTint() const;
  mutable Pooler _pooler;
  Subscription _themeChanged;
  bool _stale = false;
  Color _tintShown;
};

}  // namespace onestroke
