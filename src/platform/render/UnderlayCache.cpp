// Replaying frames over the kept layer of their first calls.
#include "platform/render/UnderlayCache.h"

namespace onestroke {

namespace {

int64_t Pixels(const IRenderBackend& target) { return static_cast<int64_t>(target.Width()) * target.Height(); }

}  // namespace

UnderlayCache::Plan UnderlayCache::UnderBackdrop(const DrawList& frame, const IRenderBackend& target,
                                                              size_t end) const {
  const bool sameTarget = target.Width() == _width && target.Height() == _height &&
                          frame.NewestTextureStamp(end) == _underStamp;
  const std::optional<PixelRect> changed =
      sameTarget && _under.Commands().size() == end ? frame.ChangedWithin(_under, end) : std::nullopt;
  // Past half the target, redrawing the layer and copying it costs more than drawing the frame.
  if (!changed || static_cast<int64_t>(changed->width) * changed->height * 2 > Pixels(target)) return {end, std::nullopt};
  return Plan{end, _kept ? *changed : PixelRect{0, 0, target.Width(), target.Height()}};
}

UnderlayCache::Plan UnderlayCache::UnchangedSinceLast(const DrawList& frame, const IRenderBackend& target,
                                                      bool partial) const {
  const size_t kept = _under.Commands().size();
  const PixelRect whole{0, 0, target.Width(), target.Height()};
  // Its calls stay: the layer is drawn again only when a picture among them changed.
  if (_kept && kept > 0 && target.Width() == _width && target.Height() == _height && frame.SamePrefix(_under) == kept)
    return Plan{kept, frame.NewestTextureStamp(kept) == _underStamp ? PixelRect{} : whole};
  // A new layer is made where most of the target changes over calls that stayed since the last frame,
  // a frame with no backdrop (the window draws such frames whole; a smaller change, in part).
  if (partial || _lastBackdrop || target.Width() != _lastWidth || target.Height() != _lastHeight) return {};
  const size_t same = frame.SamePrefix(_last);
  const PixelRect moved = frame.ChangedFrom(_last, same);
  if (static_cast<int64_t>(moved.width) * moved.height * 2 <= Pixels(target)) return {};
  // Starting from the layer costs about one fill of the target more than starting from the clear.
  if (frame.DrawCost(same) <= Pixels(target)) return {};
  return Plan{same, whole};
}

void UnderlayCache::Replay(const DrawList& frame, IRenderBackend& target, std::optional<PixelRect> area) {
  const size_t backdrop = target.KeepsLayer() ? frame.UnderlayEnd() : 0;
  const Plan plan = !target.KeepsLayer() ? Plan{}
                    : backdrop > 0       ? UnderBackdrop(frame, target, backdrop)
                                         : UnchangedSinceLast(frame, target, area.has_value());
  _last.CopyFirst(frame, frame.Commands().size());
  _lastWidth = target.Width(), _lastHeight = target.Height();
  _lastBackdrop = backdrop > 0;
  // With neither a backdrop nor a layer, nothing is kept for the next frame to compare.
  const size_t under = backdrop > 0 || plan.redraw ? plan.end : 0;
  _under.CopyFirst(frame, under);
  _underStamp = frame.NewestTextureStamp(under);
  _width = target.Width(), _height = target.Height();
  if (!plan.redraw) {
    // Also after a popup that faded out: its last frames were drawn directly, the layer still held.
    if (backdrop == 0) target.DropLayer();
    _kept = false;
    frame.Replay(target, area);
    return;
  }
  if (target.BeginLayer(frame.ClearColor(), *plan.redraw)) frame.ReplayCalls(target, 0, plan.end);
  target.EndLayer();
  _kept = true;
  target.BeginFrameFromLayer(frame.ClearColor(), area);
  frame.ReplayCalls(target, plan.end, frame.Commands().size());
  target.EndFrame();
}

}  // namespace onestroke
