// Toast messages: pooled views, each hidden after its show time.
#include "widgets/toast/ToastView.h"

#include "platform/core/Check.h"
#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace onestroke {

// Shows each requested toast on a pooled view and hides it after showTime seconds. The controller
// passes messages on from the toast channel only while it is enabled. Each view runs its own
// timer, so toasts requested close together can be on screen at once.
void ToastMessageView::Setup(const std::string& message) {
  if (ONESTROKE_BOUND(textView)) textView->text = message;
  Active();
  StartRoutine(IeHide());
}

Routine ToastMessageView::IeHide() {
  co_await WaitSeconds(showTime);
  Inactive();
}

void ToastView::ShowToast(const std::string& message) {
  ONESTROKE_CHECK(messageTemplate);
  Entity& templ = messageTemplate->entity();
  ToastMessageView* view = _pooler.GetObj(messageTemplate, templ.Parent());
  view->entity().transform.localScale = {1, 1};
  view->Setup(message);
  // The anchored position is copied only when both view and template have a rect; otherwise the
  // plain local position is used.
  if (auto* rect = ui::RectOf(view->entity()); rect && ui::RectOf(templ))
    rect->anchoredPosition = ui::RectOf(templ)->anchoredPosition;
  else
    view->entity().transform.localPosition = templ.transform.localPosition;
}

void ToastController::OnEnable() {
  _toastRequested = toastEvent->EventShowToast.Connect([this](const std::string& message) {
    toastView->ShowToast(message);
  });
}

void ToastController::OnDisable() { _toastRequested.Reset(); }

}  // namespace onestroke
