// Frames replayed over a kept picture of their first calls, drawn once into the target's kept layer.
// - Under a popup, the layer holds the calls up to its dimming backdrop (DrawList::UnderlayEnd). Where
//   they change a little (a glow pulsing under the backdrop) only that part of the layer is drawn
//   again, so what shows through stays alive; a large change (the backdrop fading in, another theme, a
//   new size) draws the frame directly.
// - Otherwise it holds the longest run of first calls that were the same in the last frame (the board
//   under the win effect's confetti), while that run costs more to draw than the layer's copy. It is
//   made for a whole frame where most of the target changes over those calls, and again when one of
//   its calls changes.
// The layer's memory goes at the first frame that has neither.
#pragma once

#include <optional>

#include "platform/render/DrawList.h"

namespace onestroke {

class UnderlayCache {
 public:
  // `resources`: the backend the frames are recorded for.
  explicit UnderlayCache(IRenderBackend& resources) : _under(resources), _last(resources) {}

  // Draws `frame` into `target` as DrawList::Replay does (the same pixels), whole or only `area`.
  void Replay(const DrawList& frame, IRenderBackend& target, std::optional<PixelRect> area = std::nullopt);

 private:
  // The calls the layer is for, and the part of it to draw again first; no part: the frame is drawn
  // directly.
  struct Plan {
    size_t end = 0;
    std::optional<PixelRect> redraw;
  };
  Plan UnderBackdrop(const DrawList& frame, const IRenderBackend& target, size_t end) const;
  Plan UnchangedSinceLast(const DrawList& frame, const IRenderBackend& target, bool partial) const;

  DrawList _under;              // the calls the layer is for (under a backdrop: the last frame's)
  uint64_t _underStamp = 0;     // the newest stamp of their textures
  int _width = 0, _height = 0;  // the target's size then
  bool _kept = false;           // the target's kept layer holds their pixels
  DrawList _last;               // the last frame's calls
  int _lastWidth = 0, _lastHeight = 0;
  bool _lastBackdrop = false;
};

}  // namespace onestroke
