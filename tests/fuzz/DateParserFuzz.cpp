// Fuzzes the stored-date parser and the date arithmetic: a parsed date writes back as it read, and any
// number of seconds or days keeps a date inside the calendar.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "platform/core/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  const std::string text(fuzz::AsText(data, size));
  const auto date = DateTime::ParseIso(text);
  if (date && DateTime::ParseIso(date->ToIsoString()) != date) fuzz::Broken("a parsed date does not write back");
  if (size >= 16) {  // the first bytes as a number of seconds and of days
    double seconds = 0;
    int64_t days = 0;
    std::memcpy(&seconds, data, sizeof seconds);
    std::memcpy(&days, data + 8, sizeof days);
    const DateTime from = date.value_or(DateTime::Of(2026, 6, 15, 12, 0, 0));
    for (const DateTime moved : {from.AddSeconds(seconds), from.AddDays(days), from.AddMonths(static_cast<int>(days))})
      if (!DateTime::Make(moved.Year(), moved.Month(), moved.Day(), moved.Hour(), moved.Minute(), moved.Second()))
        fuzz::Broken("date arithmetic left the calendar");
  }
  return 0;
}
