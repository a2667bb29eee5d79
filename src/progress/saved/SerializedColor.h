// Stored form of a colour: four floats r, g, b, a, converted to and from the drawing colour unclamped.
#pragma once

#include <memory>

#include "platform/core/Math.h"

namespace onestroke {

struct SerializedColor {
  float r = 0, g = 0, b = 0, a = 0;

  static std::shared_ptr<SerializedColor> From(const Color& color) {
    return std::make_shared<SerializedColor>(SerializedColor{color.r, color.g, color.b, color.a});
  }
  Color ToColor() const { return {r, g, b, a}; }
  bool operator==(const SerializedColor&) const = default;
};

}  // namespace onestroke
