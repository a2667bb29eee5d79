// The daily gift check, one frame after the component starts.
#include "progress/triggers/AutoAddHintDaily.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace onestroke {

std::string AutoAddHintDaily::KeyHintOf(const DateTime& day) { return "hint_day_" + day.Format(formatDate); }

std::string AutoAddHintDaily::keyHintToDay() { return KeyHintOf(Runtime::Now()); }

bool AutoAddHintDaily::StartedBefore() { return Runtime::Prefs().GetInt(isOpenGameAtLeast2Times, 0) != 0; }

bool AutoAddHintDaily::OfferedToday() { return Runtime::Prefs().GetInt(keyHintToDay(), 0) != 0; }

void AutoAddHintDaily::Start() { StartRoutine(IeCheckGift()); }

Routine AutoAddHintDaily::IeCheckGift() {
  co_await NextFrame();
  Preferences& prefs = Runtime::Prefs();
  if (!StartedBefore()) {
    prefs.SetInt(isOpenGameAtLeast2Times, 1);
    co_return;
  }
  if (currentHintCount->Value() < limitCurrentHintCount && !OfferedToday()) {
    const std::string key = keyHintToDay();  // the day the offer was made, even if a handler takes long
    actionAddHintEvent.Raise();
    prefs.SetInt(key, 1);
  }
}

}  // namespace onestroke
