// An on/off setting with a change event, as the sound and vibration managers read it.
#pragma once

#include "platform/core/Event.h"

namespace onestroke {

class SavedSwitch {
 public:
  bool Value() const { return _value; }
  void SetValue(bool value) {
    _value = value;
    OnDataChanged.Raise(value);
  }
  Event<bool> OnDataChanged;

 private:
  bool _value = true;
};

}  // namespace onestroke
