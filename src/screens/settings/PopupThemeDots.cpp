// Filling the theme picker and choosing a theme.
#include "screens/settings/PopupThemeDots.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace onestroke {

// Shows the store's themes as pooled tiles and writes a tapped theme's id to the saved value. A
// tap does not redraw the tiles itself: the value's change event sets _stale, and LateUpdate
// refills the list. LateUpdate also compares the dot colour with the one last drawn, as the
// default theme's tile is tinted with it. Open fills the list at once.
void ThemeDotItemUI::RequiredBindings(BindingCheck& check) const {
  check(BgSpr, "BgSpr");
  check(viewActive, "viewActive");
  check(viewInActive, "viewInActive");
  check(button, "button");
}

void ThemeDotItemUI::Setup(const ThemeDotDataObject& theme_, Color colorBg, Color /*colorDot*/, bool isActive,
                           ClickCallback clickItemEvent_) {
  theme = &theme_;
  clickItemEvent = std::move(clickItemEvent_);
  if (HasRequiredBindings()) {
    const Picture thumbnail = theme_.Thumbnail();
    // A theme without a thumbnail gets an empty sprite, which also clears the picture a reused
    // tile kept from its earlier theme.
    BgSpr->sprite = thumbnail.Empty() ? Sprite() : Sprite::FromFile(thumbnail.file);
    BgSpr->color = colorBg;
    viewActive->SetActive(isActive);
    viewInActive->SetActive(!isActive);
  }
  Active();
}

void ThemeDotItemUI::buttonCLick() {
  if (clickItemEvent && theme) clickItemEvent(*theme);
}

bool ThemeDotItemUI::IsActiveMarked() const { return viewActive && viewActive->activeSelf(); }

void ThemeDotItemUI::OnEnable() {
  _clicked = button->onClick.Connect([this] { buttonCLick(); });
}

void ThemeDotItemUI::OnDisable() { _clicked.Reset(); }

void ThemeDotItemUI::OnCloned(const CloneMap& map) {
  ObjPooler::OnCloned(map);
  BgSpr = map.Remap(BgSpr);
  viewActive = map.Remap(viewActive);
  viewInActive = map.Remap(viewInActive);
  button = map.Remap(button);
  // The copy starts with no theme and no callback, so a tap before Setup does nothing.
  theme = nullptr;
  clickItemEvent = nullptr;
}

void PopupThemeDots::Open() {
  Popup::Open();
  if (itemTemplate) itemTemplate->entity().SetActive(false);
  ShowListTheme();
}

Color PopupThemeDots::DefaultThemeTint() const {
  return _levelColorStore ? _levelColorStore->colorDot() : Color::White();
}

void PopupThemeDots::ShowListTheme() {
  // Cleared before the fill, so a change that arrives during it marks the list stale again.
  _stale = false;
  if (!itemTemplate || !_themeDotStore || !currentIndexThemeDot) {
    Log::Warning("PopupThemeDots is missing its tile template, the theme store or the current theme", this);
    return;
  }
  // The tiles of the last fill go back to the pool first, so GetObj can hand them out again.
  _pooler.InActiveAll();
  _tintShown = DefaultThemeTint();
  const int current = currentIndexThemeDot->Value();
  for (const ThemeDotDataObject& theme : _themeDotStore->ThemeDots()) {
    ThemeDotItemUI* tile = _pooler.GetObj(itemTemplate, containerTF);
    tile->entity().name = "Theme:" + std::to_string(theme.id);
    // A reused tile may still carry an old offset or scale.
    tile->entity().transform.localPosition = {};
    tile->entity().transform.localScale = {1, 1};
    const Color tint = theme.id == ThemeDotStore::defaultThemeId ? _tintShown : Color::White();
    tile->Setup(theme, tint, _tintShown, current == theme.id,
                [this](const ThemeDotDataObject& chosen) { UpdateNewThemeIndex(chosen); });
  }
  if (panel) panel->sizeDelta.y = defaultHeightPopUp;
}

void PopupThemeDots::UpdateNewThemeIndex(const ThemeDotDataObject& theme) {
  if (!currentIndexThemeDot || !_themeDotStore) return;
  currentIndexThemeDot->SetValue(_themeDotStore->IdOfTheme(theme));
}

std::vector<ThemeDotItemUI*> PopupThemeDots::Tiles() const {
  if (!itemTemplate) return {};
  return _pooler.GetPooler(*itemTemplate).ListActive<ThemeDotItemUI>();
}

void PopupThemeDots::OnEnable() {
  Popup::OnEnable();
  // The handler only sets a flag because the change can come from a tile's own click; a refill at
  // this point would replace that tile's callback while it is still running.
  if (currentIndexThemeDot) _themeChanged = currentIndexThemeDot->OnDataChanged().Connect([this](int) { _stale = true; });
}

void PopupThemeDots::OnDisable() {
  Popup::OnDisable();
  _themeChanged.Reset();
}

void PopupThemeDots::LateUpdate(float /*dt*/) {
  if (_stale || DefaultThemeTint() != _tintShown) ShowListTheme();
}

}  // namespace onestroke
