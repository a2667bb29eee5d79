// Runs a shared object's per-frame work (web transfers, queued uploads) from the frame loop.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"

namespace onestroke {

class FrameHook final : public ComponentOf<FrameHook> {
 public:
  std::function<void(float dtSeconds)> onFrame;
  void Update(float dtSeconds) override {
    if (onFrame) onFrame(dtSeconds);
  }
};

}  // namespace onestroke
