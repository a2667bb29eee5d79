// The popup layer: registers the popups under its node (each popup is built there once), opens and
// closes them, and finds them by view name or by kind. Closing a popup fades a backdrop out
// over what stays, which also keeps taps off the board until it is gone.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "screens/popups/Popup.h"

namespace onestroke {

namespace ui {
class Image;
}

class PopupEvent;

class PopupManager : public ComponentOf<PopupManager> {
 public:
  Popup* defaultPopup = nullptr;  // opened at start-up; may be unset
  PopupEvent* popupEvent = nullptr;
  Event<> refreshUiScreenModeEvent;  // raised once at the end of initialisation
  Event<> OnPopupShowChanged;        // any registered popup opened or closed
  // Faded out over what stays when a popup closes; a child of the layer without a Popup. May be unset.
  ui::Image* closingBackdrop = nullptr;
  static constexpr float kExitSeconds = 0.14f;

  // Registers the layer's popups, closes them all, opens the default one; runs once.
  void Init();
  // The first registered popup whose view is named exactly as `templateView`; none (logged) when no
  // popup of the layer has that name.
  Popup* GetPopup(const Entity& templateView);
  // The first registered popup of kind T; logs "Cannot Find Popup<kind>" and gives none otherwise.
  template <class T>
  T* GetPopup() {
    if (!_init) Init();
    for (Popup* p : _listPopup)
      if (auto* t = dynamic_cast<T*>(p)) return t;
    Log::Error("Cannot Find Popup" + KindNameOf(typeid(T)), this);
    return nullptr;
  }
  // Opens the first registered popup of kind T (GetPopup logs a missing one) and returns it.
  template <class T>
  T* OpenPopup() {
    T* popup = GetPopup<T>();
    if (popup) popup->Open();
    return popup;
  }
  // The showing popups in registration order.
  std::vector<Popup*> GetShowingPopup() const;
  // The showing popups as drawn, bottom to top.
  std::vector<Popup*> ShowingBottomToTop() const;
  // The back key: closes the topmost showing popup; false when none was showing.
  bool CloseTopmost();
  bool IsClosingAnimating() const { return _exitLeft > 0; }
  const std::vector<Popup*>& Popups() const { return _listPopup; }

  void Awake() override { Init(); }
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void Register(Popup& popup);
  void StartExit(const Popup& closed);

  std::vector<Popup*> _listPopup;
  bool _init = false;
  float _exitLeft = 0;      // seconds of the closing backdrop's fade still to run
  float _backdropAlpha = 0;  // the closed popup's backdrop opacity the fade starts from
  std::vector<Subscription> _popupEvents;  // each registered popup's open and close
  Subscription _showRequested;             // the popup event relay's requests
};

}  // namespace onestroke
