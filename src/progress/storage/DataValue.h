// The kinds of value a storage holds, and exact-kind reads of them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "progress/saved/SerializedColor.h"
#include "progress/saved/SerializedDate.h"
#include "progress/saved/SessionData.h"

namespace onestroke {

// Map from string key to integer (level scores, pack progress) and to string (level being played per pack).
// Keys compare ordinally (byte by byte, case-sensitive).
using IntMap = std::map<std::string, int32_t>;
using StringMap = std::map<std::string, std::string>;

// One stored value. std::monostate is a stored null (it has no kind: it reads as null for every
// reference kind). Records, maps and lists are held by reference: a reader gets the very object that
// the storage holds, so changing it in place changes the stored data.
using DataValue = std::variant<std::monostate, bool, int32_t, float, double, std::string,
                               std::shared_ptr<SerializedColor>, std::shared_ptr<SerializedDate>,
                               std::shared_ptr<IntMap>, std::shared_ptr<StringMap>, std::shared_ptr<SessionList>>;

// The name of a value's kind, as the JSON layout and error messages spell it.
const char* KindName(const DataValue& value);

// Turns null shared pointers into the kindless stored null.
DataValue Normalized(DataValue value);

// A read of a key that holds a value of another kind.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept StoredKind = !std::is_same_v<T, std::monostate> && requires(DataValue v) { std::get<T>(v); };

[[noreturn]] void ThrowInvalidCast(std::string_view key, const DataValue& stored, const char* wanted);

// The stored value as T: numbers and booleans only as exactly their own kind; a stored null reads as
// null (nullptr, or the empty text for strings) for the reference kinds; anything else is an
// InvalidCastError.
template <StoredKind T>
T ValueAs(const DataValue& stored, std::string_view key) {
  if (const T* value = std::get_if<T>(&stored)) return *value;
  constexpr bool isReference = std::is_same_v<T, std::string> || !std::is_arithmetic_v<T>;
  if constexpr (isReference) {
    if (std::holds_alternative<std::monostate>(stored)) return T{};
  }
  ThrowInvalidCast(key, stored, KindName(DataValue(std::in_place_type<T>)));
}

}  // namespace onestroke
