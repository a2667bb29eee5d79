// Month names in the player's language from the game's own texts (calendar.json), so no system locale
// is needed: the full name ("MMMM"), the short name ("MMM"), the calendar title ("MMMM yyyy") and the
// day of a daily challenge.
#pragma once

#include <string>

#include "platform/core/DateTime.h"

namespace onestroke {

std::string MonthName(int month);       // 1..12; "" for any other month
std::string MonthShortName(int month);  // 1..12; "" for any other month
// "December 2026", "2026年12月".
std::string MonthTitle(const DateTime& month);
// "Dec 25", "12月25日".
std::string ChallengeDayTitle(const DateTime& day);

}  // namespace onestroke
