// An in-memory saved value for the colour tests: counts assignments and can run a hook on each.
#pragma once

#include <functional>

#include "progress/saved/ValuePorts.h"

namespace onestroke::test {

template <class T>
class FakeSavedValue : public IValueRef<T> {
 public:
  explicit FakeSavedValue(T initial = T{}) : _value(initial) {}
  T Value() const override { return _value; }
  void SetValue(const T& value) override {
    _value = value;
    ++assignments;
    if (onAssigned) onAssigned(value);
    _changed.Raise(value);
  }
  Event<T>& OnDataChanged() override { return _changed; }

  int assignments = 0;
  std::function<void(const T&)> onAssigned;

 private:
  T _value;
  Event<T> _changed;
};

}  // namespace onestroke::test
