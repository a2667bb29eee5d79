// Replaying frames over the kept layer of their underlay.
#include "platform/render/UnderlayCache.h"

namespace onestroke {

void UnderlayCache::Replay(const DrawList& frame, IRenderBackend& target, std::optional<PixelRect> area) {
  const size_t end = target.KeepsLayer() ? frame.UnderlayEnd() : 0;
  if (end == 0) {
    // Also after a popup that faded out: its last frames were drawn directly, the layer still held.
    target.DropLayer();
    _kept = false;
    _under.CopyFirst(frame, 0);
    frame.Replay(target, area);
    return;
  }
  const uint64_t stamp = frame.NewestTextureStamp(end);
  const bool sameTarget = target.Width() == _width && target.Height() == _height && stamp == _underStamp;
  const std::optional<PixelRect> changed =
      sameTarget && _under.Commands().size() == end ? frame.ChangedWithin(_under, end) : std::nullopt;
  // Past half the target, redrawing the layer and copying it costs more than drawing the frame.
  const bool small = changed && static_cast<int64_t>(changed->width) * changed->height * 2 <=
                                    static_cast<int64_t>(target.Width()) * target.Height();
  _under.CopyFirst(frame, end);
  _underStamp = stamp;
  _width = target.Width(), _height = target.Height();
  if (!small) {
    _kept = false;
    frame.Replay(target, area);
    return;
  }
  const PixelRect redraw = _kept ? *changed : PixelRect{0, 0, target.Width(), target.Height()};
  if (target.BeginLayer(frame.ClearColor(), redraw)) frame.ReplayCalls(target, 0, end);
  target.EndLayer();
  _kept = true;
  target.BeginFrameFromLayer(frame.ClearColor(), area);
  frame.ReplayCalls(target, end, frame.Commands().size());
  target.EndFrame();
}

}  // namespace onestroke
