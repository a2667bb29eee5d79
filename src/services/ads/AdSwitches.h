// The saved ad switches read the same way wherever they are asked.
#pragma once

#include "progress/saved/ValuePorts.h"

namespace onestroke {

// App-open ads are on while `allowOpenAppAd` is above 0; unbound, they are on, as the setting's default is.
inline bool OpenAppAdsSwitchedOn(const IValueRef<int>* allowOpenAppAd) {
  return !allowOpenAppAd || allowOpenAppAd->Value() > 0;
}

}  // namespace onestroke
