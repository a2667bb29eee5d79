// The shared relay through which buttons and code ask for a popup by its template view.
#pragma once

#include "platform/core/Event.h"

namespace onestroke {

class Entity;
class PopupManager;

class PopupEvent {
 public:
  // The manager that initialised most recently; cleared when that manager goes.
  PopupManager* popupManager = nullptr;
  // Every initialised manager answers by opening its popup of this view's name.
  Event<const Entity&> OnCallShowPopup;

  void ShowPopup(const Entity& templateView) { OnCallShowPopup.Raise(templateView); }
  // Closes the recorded manager's popup of this view's name.
  void ClosePopup(const Entity& templateView);
};

}  // namespace onestroke
