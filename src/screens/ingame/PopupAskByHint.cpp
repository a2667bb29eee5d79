// The out-of-hints offer.
#include "screens/ingame/PopupAskByHint.h"

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "progress/triggers/AutoAddHintDaily.h"
#include "widgets/common/TextFormatView.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

// Keeps the line about the next free hint current and closes the popup once hints arrive. Open and
// each change of second lead through RefreshNextHint to this text, and the hint subscription lasts
// from OnEnable to OnDisable.
std::string PopupAskByHint::NextHintText(const DateTime& now) {
  TextLocalizeStore& texts = TextLocalizeStore::Shared();
  const bool giftToCome = !AutoAddHintDaily::StartedBefore() ||
                          !Runtime::Prefs().GetInt(AutoAddHintDaily::KeyHintOf(now), 0);
  if (giftToCome) return texts.GetText("popups.nextHintNextStart");
  // At 22:58:55 there are 3665 seconds left to midnight, shown as 1:01:05; at midnight itself it
  // would be 24:00:00.
  const auto left = static_cast<int>(now.Date().AddDays(1).SecondsSinceEpoch() - now.SecondsSinceEpoch());
  const std::string countdown = fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
  return FillPlaceholders(texts.GetText("popups.nextHintIn"), {countdown});
}

void PopupAskByHint::Open() {
  Popup::Open();
  RefreshNextHint();
}

void PopupAskByHint::OnEnable() {
  if (!currentHint) return;
  _hintChanged = currentHint->OnDataChanged().Connect([this](int hints) {
    if (hints > 0) Close();
  });
}

void PopupAskByHint::Update(float /*dt*/) {
  const DateTime now = Runtime::Now();
  // Comparing the second of the day rebuilds the text once a second instead of every frame.
  if (now.Hour() * 3600 + now.Minute() * 60 + now.Second() != _shownSecond) RefreshNextHint();
}

void PopupAskByHint::RefreshNextHint() {
  const DateTime now = Runtime::Now();
  _shownSecond = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
  if (txtNextHint) txtNextHint->text = NextHintText(now);
}

}  // namespace onestroke
