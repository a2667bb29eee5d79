// Toasts on screen: the controller listens to the toast channel, the view shows each message from a pool
// of message views at the template's place, each hiding on its own timer.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "widgets/pool/ObjPooler.h"
#include "widgets/pool/Pooler.h"
#include "widgets/toast/ToastEvent.h"

namespace onestroke {

namespace ui {
class Text;
}

class ToastMessageView : public ComponentOf<ToastMessageView, ObjPooler> {
 public:
  ui::Text* textView = nullptr;
  float showTime = 2.f;  // seconds on screen

  void Setup(const std::string& message);
  void OnCloned(const CloneMap& map) override { textView = map.Remap(textView); }

 private:
  Routine IeHide();
};

class ToastView : public ComponentOf<ToastView> {
 public:
  ToastMessageView* messageTemplate = nullptr;  // placed where toasts appear; never shown itself

  void ShowToast(const std::string& message);

 private:
  Pooler _pooler;
};

class ToastController : public ComponentOf<ToastController> {
 public:
  ToastEvent* toastEvent = nullptr;
  ToastView* toastView = nullptr;

  void RequiredBindings(BindingCheck& check) const override {
    check(toastEvent, "toastEvent");
    check(toastView, "toastView");
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _toastRequested;
};

}  // namespace onestroke
