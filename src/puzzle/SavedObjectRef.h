// Puzzle play's saved-value ports bound to the game's saved data objects.
#pragma once

#include <memory>

#include "progress/saved/SavedDataObjects.h"
#include "progress/saved/SerializedColor.h"
#include "puzzle/PlayPorts.h"

namespace onestroke {

// How a saved object's stored kind turns into the value puzzle play uses, and back.
template <class Stored, class T>
struct SavedKind {
  static T ToValue(const Stored& stored) { return stored; }
  static Stored ToStored(const T& value) { return value; }
};

template <>
struct SavedKind<std::shared_ptr<SerializedColor>, Color> {
  static Color ToValue(const std::shared_ptr<SerializedColor>& stored) { return stored ? stored->ToColor() : Color::Clear(); }
  static std::shared_ptr<SerializedColor> ToStored(const Color& value) { return SerializedColor::From(value); }
};

// Reads and assigns through `object` (no copy of the value is kept); its change event is relayed
// with the converted value. The object must outlive the reference.
template <class Object, class T>
class SavedObjectRef final : public IValueRef<T> {
  using Stored = decltype(std::declval<Object&>().Value());
  using Kind = SavedKind<Stored, T>;

 public:
  explicit SavedObjectRef(Object& object)
      : _object(object),
        _relay(_object.OnDataChanged.Connect([this](Stored stored) { _changed.Raise(Kind::ToValue(stored)); })) {}
  SavedObjectRef(const SavedObjectRef&) = delete;
  SavedObjectRef& operator=(const SavedObjectRef&) = delete;

  T Value() const override { return Kind::ToValue(_object.Value()); }
  void SetValue(const T& value) override { _object.SetValue(Kind::ToStored(value)); }
  Event<T>& OnDataChanged() override { return _changed; }

 private:
  Object& _object;
  Event<T> _changed;
  Subscription _relay;
};

using SavedBoolRef = SavedObjectRef<SavedDataBoolObject, bool>;
using SavedIntRef = SavedObjectRef<SavedDataIntObject, int>;
using SavedColorRef = SavedObjectRef<SavedDataColorObject, Color>;

}  // namespace onestroke
