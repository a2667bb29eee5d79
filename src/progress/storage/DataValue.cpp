// Kind names and the invalid-cast error of stored values.
#include "progress/storage/DataValue.h"

#include <fmt/format.h>

namespace onestroke {

// Names the kind of a stored value, folds null pointers into the stored null and raises the
// wrong-kind error.
const char* KindName(const DataValue& value) {
  static constexpr const char* kNames[] = {"null",   "bool",  "int",    "float",     "double",  "string",
                                           "color",  "date",  "intMap", "stringMap", "sessions"};
  // The names follow DataValue's alternatives in order: int32_t has index 2, hence "int". Change
  // both lists together.
  return kNames[value.index()];
}

DataValue Normalized(DataValue value) {
  const bool nullPointer = std::visit(
      [](const auto& v) {
        // Among the alternatives only the shared pointers have get(), so other kinds yield false.
        if constexpr (requires { v.get(); }) return v == nullptr;
        return false;
      },
      value);
  if (nullPointer) return std::monostate{};
  return value;
}

void ThrowInvalidCast(std::string_view key, const DataValue& stored, const char* wanted) {
  throw InvalidCastError(fmt::format("cannot read the {} stored under \"{}\" as {}", KindName(stored), key, wanted));
}

}  // namespace onestroke
