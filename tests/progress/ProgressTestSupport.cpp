// Hex helpers, fixtures and the counting operator new of the progress tests.
#include "ProgressTestSupport.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/TestSupport.h"

namespace {
// Supplies byte strings and fixtures to the tests and replaces the global operator new and delete
// so that heap use can be measured. Each block carries its size in front, which lets a delete
// without a size subtract the right amount. HeapPeak resets the counters and switches counting on,
// and its destructor switches it off. The counters are shared by the whole process, so only one
// HeapPeak may live at a time.
std::atomic<bool> g_counting{false};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};
// A full alignment unit, more than the size needs, keeps the returned pointer aligned for ordinary
// types.
constexpr size_t kHeader = alignof(std::max_align_t);

void* CountedAlloc(size_t size) {
  auto* block = static_cast<char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<size_t*>(block) = size;
  if (g_counting) {
    const long long live = g_live += static_cast<long long>(size);
    long long peak = g_peak;
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // one.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
  }
  return block + kHeader;
}

void CountedFree(void* p) {
  if (!p) return;
  char* block = static_cast<char*>(p) - kHeader;
  if (g_counting) g_live -= static_cast<long long>(*reinterpret_cast<size_t*>(block));
  std::free(block);
}
}  // namespace

void* operator new(size_t size) { return CountedAlloc(size); }
void* operator new[](size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, size_t) noexcept { CountedFree(p); }

namespace onestroke::test {

std::string Hex(std::string_view hex) {
  std::string out;
  int nibbles = 0, value = 0;
  for (char c : hex) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else continue;
    value = value * 16 + v;
    if (++nibbles == 2) {
      out.push_back(static_cast<char>(value));
      nibbles = value = 0;
    }
  }
  return out;
}

std::string Lps(std::string_view text) {
  std::string out;
  size_t n = text.size();
  do {
    // Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes AC
    // 02. The do loop gives an empty text its 00 byte.
    out.push_back(static_cast<char>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
    n >>= 7;
  } while (n);
  return out + std::string(text);
}

std::string NrbfFixture(const std::string& name) { return ReadText(FixturesDir() / "nrbf" / name); }

HeapPeak::HeapPeak() {
  g_live = 0;
  g_peak = 0;
  g_counting = true;
}
HeapPeak::~HeapPeak() { g_counting = false; }
size_t HeapPeak::PeakBytes() const { return static_cast<size_t>(g_peak.load()); }

}  // namespace onestroke::test
