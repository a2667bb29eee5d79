// Helpers of the progress tests: hex byte strings, fixture files, a heap counter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace onestroke::test {

// "0C 03 00" -> bytes; spaces and newlines are ignored.
std::string Hex(std::string_view hex);
// A string with its 7-bit length prefix, as MS-NRBF writes it.
std::string Lps(std::string_view text);
std::string NrbfFixture(const std::string& name);

// Counts the bytes allocated with operator new while it lives (peak of live bytes).
class HeapPeak {
 public:
  HeapPeak();
  ~HeapPeak();
  size_t PeakBytes() const;
};

}  // namespace onestroke::test
