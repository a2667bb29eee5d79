// The win effect as a numbered sequence of pictures for trailers: the game clock advances one capture
// frame (1 / frameRate s) per picture however long drawing takes, and each picture is saved as a PNG.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/Image.h"
#include "platform/scene/SnapshotCamera.h"

namespace onestroke {

class SnapSortCameraWinEffectArea {
 public:
  int frameRate = 25;        // capture frames per second of game time
  float captureSeconds = 2;  // how long the capture runs
  int sizeSnapshotImageW = 512;
  int sizeSnapshotImageH = 512;
  // Off: two frames share a file ("img_<frame div 2>"), the later replacing the earlier, as the effect
  // area has always named them. On: every frame has its own file ("img_<frame>").
  bool allFrames = false;
  std::filesystem::path outputFolder;

  int FrameCount() const;
  std::string FrameFileName(int frame) const;

  struct Result {
    int frames = 0;     // pictures taken
    int files = 0;      // files left in the folder
    std::string error;  // the first write that failed; empty when every one was written
  };
  // Takes FrameCount() pictures: each one `photograph()`ed and saved, then `advance(1 / frameRate)`.
  Result CaptureNow(const std::function<Image()>& photograph, const std::function<void(float dtSeconds)>& advance,
                    ISnapshotCamera& saver) const;
};

}  // namespace onestroke
