// The daily hint gift: once a day, from the second start of the game on, the gift hook is raised while
// the player holds fewer hints than the limit. The state is two kinds of preference: the started-before
// flag and one key per day on which the gift was offered.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class AutoAddHintDaily : public ComponentOf<AutoAddHintDaily> {
 public:
  static constexpr const char* formatDate = "ddMMyy";
  static constexpr const char* isOpenGameAtLeast2Times = "isOpenGameAtLeast2Times";  // preference key

  Event<> actionAddHintEvent;  // today's gift is due (opens the gift popup)
  IValueRef<int>* currentHintCount = nullptr;
  int limitCurrentHintCount = 9;  // no gift while the counter is at or above this

  // "hint_day_" + the day as ddMMyy.
  static std::string KeyHintOf(const DateTime& day);
  // Today's key, on the device's local date.
  static std::string keyHintToDay();
  // The game has started before (the first start ever gives no gift).
  static bool StartedBefore();
  // Today's gift has been offered.
  static bool OfferedToday();

  void RequiredBindings(BindingCheck& check) const override { check(currentHintCount, "currentHintCount"); }
  void Start() override;

 private:
  Routine IeCheckGift();
};

}  // namespace onestroke
