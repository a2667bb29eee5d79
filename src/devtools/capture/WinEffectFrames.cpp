/*
 * Steps an effect through time at a fixed rate and saves a picture at each step. The caller
 * supplies both the photograph and the clock advance.
 */
#include "devtools/capture/WinEffectFrames.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace onestroke {

int SnapSortCameraWinEffectArea::FrameCount() const {
  // Rounded to the nearest whole frame: 25 per second for 2 seconds gives 50.
  return static_cast<int>(std::lround(static_cast<double>(frameRate) * captureSeconds));
}

std::string SnapSortCameraWinEffectArea::FrameFileName(int frame) const {
  return fmt::format("img_{}.png", allFrames ? frame : frame / 2);
}

SnapSortCameraWinEffectArea::Result SnapSortCameraWinEffectArea::CaptureNow(
    const std::function<Image()>& photograph, const std::function<void(float dtSeconds)>& advance,
    ISnapshotCamera& saver) const {
  Result result;
  const float dt = 1.f / static_cast<float>(frameRate);
  for (int frame = 0; frame < FrameCount(); ++frame) {
    Log::Info(fmt::format("TakeObjectLevelSnapSot1: {} | {}", frame, sizeSnapshotImageW));
    const std::string error = saver.SavePng(photograph(), outputFolder / FrameFileName(frame));
    // Keeps the first error, and the capture carries on.
    if (!error.empty() && result.error.empty()) result.error = error;
    ++result.frames;
    advance(dt);
  }
  // Rounds up, since an odd last frame has a file to itself: 5 frames give 3 files.
  result.files = allFrames ? result.frames : (result.frames + 1) / 2;
  Log::Info(fmt::format("DONE: {}", result.frames / 2));
  return result;
}

}  // namespace onestroke
