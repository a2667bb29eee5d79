// A saved value as the game's parts see it: read, assign, watch. The scenes bind the persisted objects
// (SavedValuePort); tests and tools may bind values held in memory.
#pragma once

#include "platform/core/Event.h"

namespace onestroke {

// One saved value: every assignment stores it and raises OnDataChanged, even when unchanged.
template <class T>
class IValueRef {
 public:
  virtual ~IValueRef() = default;
  virtual T Value() const = 0;
  virtual void SetValue(const T& value) = 0;
  virtual Event<T>& OnDataChanged() = 0;
};

// A value held in memory: the play field's own run-time flags and test bindings.
template <class T>
class MemoryValue final : public IValueRef<T> {
 public:
  explicit MemoryValue(T initial = T{}) : _value(initial) {}
  T Value() const override { return _value; }
  void SetValue(const T& value) override {
    _value = value;
    _changed.Raise(value);
  }
  Event<T>& OnDataChanged() override { return _changed; }

 private:
  T _value;
  Event<T> _changed;
};

}  // namespace onestroke
