// The saved values the colour and theme stores read and assign.
#pragma once

namespace onestroke {

// One persisted value: every assignment stores it and raises its change events.
template <class T>
class ISavedValue {
 public:
  virtual ~ISavedValue() = default;
  virtual T Value() const = 0;
  virtual void SetValue(const T& value) = 0;
};

}  // namespace onestroke
