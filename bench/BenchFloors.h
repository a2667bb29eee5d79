// What the screen benchmarks set their figures against, measured in the same run: one full fill of the
// frame, and the process's resident memory; frame times gathered by hand for median and peak; and a
// frame drawn as the game's window draws it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SoftwareRaster.h"
#include "platform/render/UnderlayCache.h"
#include "platform/scene/SceneRenderer.h"

namespace onestroke::bench {

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The median of 31 full fills of a `width` x `height` frame in the software renderer, in ms.
inline double FullFrameFillMs(int width = 1080, int height = 1920) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  SoftwareRaster raster(pixels.data(), width, height, width);
  std::vector<double> times;
  for (int i = 0; i < 31; ++i) {
    const auto start = std::chrono::steady_clock::now();
    raster.Clear(Color(0.1f, 0.2f, 0.3f, 1.f));
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
    times.push_back(MillisecondsSince(start));
  }
  return Median(times);
}

// Resident memory of this process in MB.
inline double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Heap bytes in use (malloc's own count) in MB: what the resident figure holds beside code, stacks and
// memory freed but not yet given back.
inline double HeapInUseMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Frame times taken around the timed body, reported as median, peak and median over the fill floor.
// The first frame makes the screen's pictures and texts: it is `firstMs`, and the peak is of the rest.
class FrameTimes {
 public:
  explicit FrameTimes(benchmark::State& state) : _state(state), _floorMs(FullFrameFillMs()) {}
  ~FrameTimes() {
    _state.counters["medianMs"] = Median(_times);
    _state.counters["firstMs"] = _times.empty() ? 0 : _times.front();
    _state.counters["peakMs"] = _times.size() < 2 ? 0 : *std::max_element(_times.begin() + 1, _times.end());
    _state.counters["fillFloorMs"] = _floorMs;
    _state.counters["xFloor"] = _floorMs > 0 ? Median(_times) / _floorMs : 0;
  }
  template <class Frame>
  void Time(Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    _times.push_back(MillisecondsSince(start));
  }

 private:
  benchmark::State& _state;
  double _floorMs;
  std::vector<double> _times;
};

// A scene's frame recorded, then replayed over the kept underlay, as the window does; always in full
// (the window's shortcuts for a still frame or a small change are left out).
struct GameFrames {
  explicit GameFrames(IRenderBackend& target) : target(target), frame(target), underlay(target) {}
  void Draw(Scene& scene) {
    renderer.RenderFrame(scene, frame);
    underlay.Replay(frame, target);
  }
  IRenderBackend& target;
  SceneRenderer renderer;
  DrawList frame;
  UnderlayCache underlay;
};

}  // namespace onestroke::bench
