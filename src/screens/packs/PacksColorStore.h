// The pack tiles' colours, repeating in list order.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace onestroke {

class PacksColorStore {
 public:
  std::vector<Color> colors;  // must not be empty; an empty list gives white

  Color TakeColor(int index) const;
  Color TakeColorBkg(int index) const { return TakeColor(index).WithAlpha(0.25f); }
};

}  // namespace onestroke
