// What every entry to the daily challenge does before the calendar opens: the calendar's month becomes
// the current one and its day the last day of that month not yet won.
#pragma once

#include "platform/core/DateTime.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class GameViewInstance;

void PointCalendarAtToday(IValueRef<DateTime>* currentChallengeMonth, IValueRef<DateTime>* currentChallengeDay,
                          GameViewInstance* session);

}  // namespace onestroke
