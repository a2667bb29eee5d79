// A DataDict as JSON text, every value tagged with its kind.
//
// Layout (UTF-8; the storage file adds a byte-order mark):
//   {"format": "onestroke-storage", "version": 1,
//    "values": {"<key>": {"<kind>": <value>}, ...}}
// with the kinds
//   "null": null                       "bool": true            "int": 5        "float": 5.0   "double": 5.0
//   "string": "text"                   "color": {"r": 1, "g": 0.5, "b": 0, "a": 1}
//   "date": {"year": 2024, "month": 3, "day": 5, "hour": 0, "mins": 0, "seconds": 0}
//   "intMap": {"<key>": 1, ...}        "stringMap": {"<key>": "text", ...}
//   "sessions": [{"time": "2024-03-05T09:55:00.000", "lengthTicks": 3000000000}, ...]
// Text that is not valid UTF-8 is written with U+FFFD replacement characters, or refused (NonUtf8::Refuse).
// Floats that JSON cannot write (NaN, infinities) are the strings "NaN", "Infinity", "-Infinity".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "progress/storage/DataDictBinary.h"

namespace onestroke {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// How EncodeJson meets text that is not valid UTF-8 (only a damaged or foreign binary file holds such):
// replaced for a view of the file, refused where the JSON must convert back to the same values.
enum class NonUtf8 { Replace, Refuse };

// Throws NonUtf8Error for such text under NonUtf8::Refuse.
std::string EncodeJson(const DataDict& dict, NonUtf8 nonUtf8 = NonUtf8::Replace);

class NonUtf8Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// Accepts the text with or without a leading byte-order mark.
DataDictResult DecodeJson(std::string_view text);

}  // namespace onestroke
