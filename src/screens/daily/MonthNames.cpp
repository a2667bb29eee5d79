/*
 * Builds month names and day titles from the shared text store, looking names up by numbered keys
 * such as "calendar.month12". The titles fill a translated pattern, so each language can word them
 * its own way. A month outside 1 to 12 gives an empty string without any lookup.
 */
#include "screens/daily/MonthNames.h"

#include "widgets/common/TextFormatView.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {

std::string Text(const std::string& key) { return TextLocalizeStore::Shared().GetText(key); }

bool IsMonth(int month) { return month >= 1 && month <= 12; }

}  // namespace

std::string MonthName(int month) { return IsMonth(month) ? Text("calendar.month" + std::to_string(month)) : ""; }

std::string MonthShortName(int month) {
  return IsMonth(month) ? Text("calendar.monthShort" + std::to_string(month)) : "";
}

std::string MonthTitle(const DateTime& month) {
  return FillPlaceholders(Text("calendar.monthTitle"), {MonthName(month.Month()), std::to_string(month.Year())});
}

std::string ChallengeDayTitle(const DateTime& day) {
  return FillPlaceholders(Text("calendar.dayTitle"), {std::to_string(day.Day()), MonthShortName(day.Month())});
}

}  // namespace onestroke
