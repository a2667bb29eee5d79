// Uniform random choices for colours and pictures: unseeded by default, replaceable in tests.
#include "puzzle/colors/RandomIndex.h"

#include <random>

namespace onestroke {

RandomIndex UnseededRandomIndex() {
  return [](int count) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
  };
}

}  // namespace onestroke
