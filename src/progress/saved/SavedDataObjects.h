// Persisted values: one value each, with a storage, a key, a default and change events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "progress/storage/IDataStorage.h"
#include "progress/storage/InterfaceObject.h"

namespace onestroke {

// The text form of a value for GetValueString: True/False, shortest round-trip decimals, the text itself.
std::string ValueText(bool value);
std::string ValueText(int32_t value);
std::string ValueText(float value);
std::string ValueText(double value);
std::string ValueText(const std::string& value);
std::string ValueText(const std::shared_ptr<SerializedColor>& value);
std::string ValueText(const std::shared_ptr<SerializedDate>& value);

// There is no cached copy: every read goes to the storage (the first read of an absent key stores the
// default there), every assignment writes it and raises OnDataChanged(v) then OnDataObjectChanged(),
// even when the value is unchanged. With an unresolvable storage, reads give the default and
// assignments are dropped (the reference logs why). A stored value of another kind (a damaged or hand-edited
// save) is logged and read as the default; the next assignment replaces it.
template <StoredKind T>
class AbstractSavedDataObject : public ILogContext {
 public:
  AbstractSavedDataObject(InterfaceObject<IDataStorage> source, std::string key, T defaultValue_)
      : sourceData(std::move(source)), dataKey(std::move(key)), defaultValue(std::move(defaultValue_)) {}

  const std::string& DataKey() const { return dataKey; }

  T Value() const {
    IDataStorage* storage = sourceData.Value();
    if (!storage) return defaultValue;
    try {
      return storage->GetData<T>(dataKey, defaultValue);
    } catch (const InvalidCastError& e) {
      Log::Error(std::string(e.what()) + "; the default is used until the value is next set", this);
      return defaultValue;
    }
  }
  void SetValue(T value) {
    IDataStorage* storage = sourceData.Value();
    if (!storage) return;
    storage->SetData(dataKey, value);
    OnDataChanged.Raise(value);
    OnDataObjectChanged.Raise();
  }

  std::string GetValueString() const { return ValueText(Value()); }
  DataValue GetObjectValue() const { return Value(); }
  std::string LogName() const override { return dataKey; }

  InterfaceObject<IDataStorage> sourceData;
  Event<T> OnDataChanged;
  Event<> OnDataObjectChanged;  // raised after every assignment
  std::string dataKey;
  T defaultValue;
};

class SavedDataBoolObject final : public AbstractSavedDataObject<bool> {
 public:
  using AbstractSavedDataObject::AbstractSavedDataObject;
  void InvertValue() { SetValue(!Value()); }
};

class SavedDataIntObject final : public AbstractSavedDataObject<int32_t> {
 public:
  using AbstractSavedDataObject::AbstractSavedDataObject;
  // value + the current value, wrapping around at 32 bits.
  void AddInt(int32_t value) {
    SetValue(static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(Value())));
  }
  // The decimal text of the value plus one (a stored 0 gives "1").
  std::string GetValueString() const {
    return ValueText(static_cast<int32_t>(static_cast<uint32_t>(Value()) + 1u));
  }
};

class SavedDataFloatObject final : public AbstractSavedDataObject<float> {
 public:
  using AbstractSavedDataObject::AbstractSavedDataObject;
};

class SavedDataDoubleObject : public AbstractSavedDataObject<double> {
 public:
  using AbstractSavedDataObject::AbstractSavedDataObject;
};

class SavedDataStringObject final : public AbstractSavedDataObject<std::string> {
 public:
  using AbstractSavedDataObject::AbstractSavedDataObject;
};

// Value is the stored record itself; assign a new record (SerializedColor::From) to change it.
class SavedDataColorObject final : public AbstractSavedDataObject<std::shared_ptr<SerializedColor>> {
 public:
  using AbstractSavedDataObject::AbstractSavedDataObject;
};

// Value is the stored record itself; assign a new record (SerializedDate::From) to change it.
class SavedDataDateObject final : public AbstractSavedDataObject<std::shared_ptr<SerializedDate>> {
 public:
  using AbstractSavedDataObject::AbstractSavedDataObject;
};

}  // namespace onestroke
