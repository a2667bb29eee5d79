// The calendar's month and day for a daily-challenge entry.
#include "screens/ingame/DailyChallengeEntry.h"

#include "platform/core/Runtime.h"
#include "puzzle/session/GameViewInstance.h"

namespace onestroke {

void PointCalendarAtToday(IValueRef<DateTime>* currentChallengeMonth, IValueRef<DateTime>* currentChallengeDay,
                          GameViewInstance* session) {
  if (currentChallengeMonth) currentChallengeMonth->SetValue(Runtime::Now());  // only its year and month count
  if (session && currentChallengeDay) currentChallengeDay->SetValue(session->findLastDayNotYetWinOfCurrentMonth());
}

}  // namespace onestroke
