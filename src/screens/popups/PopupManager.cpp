// Popup registration, look-up, creation from templates and the closing backdrop.
#include "screens/popups/PopupManager.h"

#include <algorithm>

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "screens/popups/PopupEvent.h"

namespace onestroke {

// Keeps the layer's popups in one list and carries requests to them by view name. Init fills the
// list, connects every popup's open and close events and links the relay both ways: its show
// requests open a popup here, and ClosePopup reaches the list through the manager pointer set on
// the relay. A popup's close event starts the backdrop fade, which Update runs down frame by
// frame. GetPopup runs Init first when that has not happened yet.
void PopupEvent::ClosePopup(const Entity& templateView) {
  if (!popupManager) {
    Log::Warning("ClosePopup with no popup manager: " + templateView.name);
    return;
  }
  if (Popup* popup = popupManager->GetPopup(templateView)) popup->Close();
}

void PopupManager::Register(Popup& popup) {
  _listPopup.push_back(&popup);
  popup.Init();
  // StartExit comes before the raise, so a listener that asks IsClosingAnimating already sees the
  // fade running.
  _popupEvents.push_back(popup.EventOnClose.Connect([this, &popup] {
    StartExit(popup);
    OnPopupShowChanged.Raise();
  }));
  _popupEvents.push_back(popup.EventOnOpen.Connect([this] { OnPopupShowChanged.Raise(); }));
}

void PopupManager::Init() {
  // The flag is set before the work starts, so a GetPopup made from inside a popup's Init, Close
  // or Open does not enter here again.
  if (_init) return;
  _init = true;
  for (const auto& child : entity().Children())
    if (Popup* popup = child->GetComponent<Popup>()) Register(*popup);
  // _init is already true, so a close event raised here starts the backdrop fade; the next two
  // lines undo it before the default popup opens.
  for (Popup* popup : _listPopup) popup->Close();
  _exitLeft = 0;  // start-up closes without a fade
  if (closingBackdrop) closingBackdrop->entity().SetActive(false);
  if (defaultPopup) defaultPopup->Open();
  // Without the relay the layer still opens what is asked of it directly.
  if (ONESTROKE_BOUND(popupEvent)) {
    popupEvent->popupManager = this;
    _showRequested = popupEvent->OnCallShowPopup.Connect([this](const Entity& templateView) {
      if (Popup* popup = GetPopup(templateView)) popup->Open();
    });
  }
  refreshUiScreenModeEvent.Raise();
}

Popup* PopupManager::GetPopup(const Entity& templateView) {
  if (!_init) Init();
  for (Popup* popup : _listPopup)
    if (popup->entity().name == templateView.name) return popup;
  Log::Warning("No popup in the layer is named " + templateView.name, this);
  return nullptr;
}

std::vector<Popup*> PopupManager::GetShowingPopup() const {
  std::vector<Popup*> showing;
  for (Popup* popup : _listPopup)
    if (popup->Showing()) showing.push_back(popup);
  return showing;
}

std::vector<Popup*> PopupManager::ShowingBottomToTop() const {
  std::vector<Popup*> showing = GetShowingPopup();
  // Registered popups are children of this one layer, so their sibling indices compare directly.
  std::stable_sort(showing.begin(), showing.end(),
                   [](Popup* a, Popup* b) { return a->entity().SiblingIndex() < b->entity().SiblingIndex(); });
  return showing;
}

bool PopupManager::CloseTopmost() {
  const std::vector<Popup*> showing = ShowingBottomToTop();
  if (showing.empty()) return false;
  showing.back()->Close();
  return true;
}

void PopupManager::StartExit(const Popup& closed) {
  if (!closingBackdrop || !_init) return;
  const auto* backdrop = closed.entity().GetComponent<ui::Image>();
  _backdropAlpha = backdrop ? backdrop->color.a : 0.5f;
  _exitLeft = kExitSeconds;
  closingBackdrop->color = closingBackdrop->color.WithAlpha(_backdropAlpha);
  closingBackdrop->entity().SetAsLastSibling();
  closingBackdrop->entity().SetActive(true);
}

void PopupManager::Update(float dt) {
  if (!closingBackdrop || _exitLeft <= 0) return;
  // From an alpha of 0.5, with 0.07 of the 0.14 seconds left, the backdrop is drawn at 0.25.
  _exitLeft -= dt;
  if (_exitLeft <= 0) {
    closingBackdrop->entity().SetActive(false);
    return;
  }
  // Under a popup opened meanwhile the backdrop fades unseen; above the ones that stay it shows.
  closingBackdrop->color = closingBackdrop->color.WithAlpha(_backdropAlpha * _exitLeft / kExitSeconds);
}

void PopupManager::OnDestroy() {
  _showRequested.Reset();
  if (!popupEvent) return;
  // A manager that has since taken over the relay keeps its link.
  if (popupEvent->popupManager == this) popupEvent->popupManager = nullptr;
}

}  // namespace onestroke
