// The art generator's seeded random numbers: the same seed gives the same pictures on every machine.
#pragma once

#include <cstdint>

namespace onestroke::art {

// SplitMix64; hand-written so that the sequence does not depend on the standard library's distributions.
class ArtRandom {
 public:
  explicit ArtRandom(uint64_t seed) : _state(seed) {}

  uint64_t Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [from, to).
  float Range(float from, float to) { return from + (to - from) * static_cast<float>(Next() >> 40) / 16777216.f; }

 private:
  uint64_t _state;
};

}  // namespace onestroke::art
