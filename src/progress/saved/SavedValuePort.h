// A persisted value object seen through the one value port, IValueRef<T>: the only adapter between the
// saved data objects and the parts of the game that read and assign saved values.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "progress/saved/SavedDataObjects.h"
#include "progress/saved/SerializedColor.h"
#include "progress/saved/SerializedDate.h"
#include "progress/saved/ValuePorts.h"
#include "progress/storage/AbstractDataStorage.h"

namespace onestroke {

// Owns its saved object (shared with views through Object()). bool, int, float and string values pass
// through; dates and colours are converted to DateTime and Color (an out-of-range or null stored date
// reads as the default date-time, a null colour as the default colour).
template <class SavedObject, class T>
class SavedValuePort final : public IValueRef<T> {
 public:
  // A new saved object: `key` in `storage`, `defaultValue` while the key is not stored.
  SavedValuePort(const std::shared_ptr<AbstractDataStorage>& storage, std::string key, const T& defaultValue)
      : SavedValuePort(std::make_shared<SavedObject>(InterfaceObject<IDataStorage>(storage), std::move(key),
                                                FromPort(defaultValue))) {}
  SavedValuePort(const SavedValuePort&) = delete;
  SavedValuePort& operator=(const SavedValuePort&) = delete;

  T Value() const override { return ToPort(_object->Value()); }
  void SetValue(const T& value) override { _object->SetValue(FromPort(value)); }
  Event<T>& OnDataChanged() override { return _changed; }
  // The saved object itself, for the components that show it (SavedValueViews) or need its own operations.
  const std::shared_ptr<SavedObject>& Object() const { return _object; }

 private:
  explicit SavedValuePort(std::shared_ptr<SavedObject> object)
      : _object(std::move(object)),
        _relay(_object->OnDataChanged.Connect([this](const auto& stored) { _changed.Raise(ToPort(stored)); })) {}
  template <class S>
  static T ToPort(const S& stored) {
    if constexpr (std::is_same_v<S, std::shared_ptr<SerializedDate>>) {
      try {
        return stored ? stored->ToDateTime() : DateTime{};
      } catch (const std::out_of_range&) {
        return DateTime{};
      }
    } else if constexpr (std::is_same_v<S, std::shared_ptr<SerializedColor>>) {
      return stored ? stored->ToColor() : Color{};
    } else {
      return stored;
    }
  }
  static auto FromPort(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) return SerializedDate::From(value);
    else if constexpr (std::is_same_v<T, Color>) return SerializedColor::From(value);
    else return value;
  }

  std::shared_ptr<SavedObject> _object;
  Event<T> _changed;
  Subscription _relay;
};

using BoolPort = SavedValuePort<SavedDataBoolObject, bool>;
using IntPort = SavedValuePort<SavedDataIntObject, int>;
using FloatPort = SavedValuePort<SavedDataFloatObject, float>;
using StringPort = SavedValuePort<SavedDataStringObject, std::string>;
using DatePort = SavedValuePort<SavedDataDateObject, DateTime>;
using ColorPort = SavedValuePort<SavedDataColorObject, Color>;

}  // namespace onestroke
