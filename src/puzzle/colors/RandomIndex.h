// Uniform random choices for colours and pictures: unseeded by default, replaceable in tests.
#pragma once

#include <functional>

namespace onestroke {

// Returns a uniformly random index in [0, count); `count` is at least 1.
using RandomIndex = std::function<int(int count)>;

// Draws from a generator seeded once per run from the system's entropy.
RandomIndex UnseededRandomIndex();

}  // namespace onestroke
