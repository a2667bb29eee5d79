// Text forms of persisted values.
#include "progress/saved/SavedDataObjects.h"

#include <fmt/format.h>

namespace onestroke {

// Overloads that turn each kind of persisted value into text for GetValueString, chosen by the
// static type of the value.
std::string ValueText(bool value) { return value ? "True" : "False"; }
std::string ValueText(int32_t value) { return fmt::format("{}", value); }
std::string ValueText(float value) { return fmt::format("{}", value); }
std::string ValueText(double value) { return fmt::format("{}", value); }
std::string ValueText(const std::string& value) { return value; }

std::string ValueText(const std::shared_ptr<SerializedColor>& value) {
  // A null record gives an empty text, not a colour of zeros.
  return value ? fmt::format("RGBA({}, {}, {}, {})", value->r, value->g, value->b, value->a) : std::string();
}

std::string ValueText(const std::shared_ptr<SerializedDate>& value) {
  // Zero padding keeps the width fixed, as in 2024-03-05T07:08:09; components are printed without
  // a range check.
  return value ? fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", value->year, value->month, value->day, value->hour,
                             value->mins, value->seconds)
               : std::string();
}

}  // namespace onestroke
