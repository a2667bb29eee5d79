// Frames replayed over a kept picture of what lies under a popup: the calls up to its dimming
// backdrop (DrawList::UnderlayEnd) are drawn once into the target's kept layer, and later frames start
// from that layer while those calls stay the same. Where they change a little (a glow pulsing under
// the backdrop) only that part of the layer is drawn again, so what shows through stays alive; a
// large change (the backdrop fading in, another theme, a new size) draws the frame directly. A frame
// with no backdrop lets the layer's memory go.
#pragma once

#include <optional>

#include "platform/render/DrawList.h"

namespace onestroke {

class UnderlayCache {
 public:
  // `resources`: the backend the frames are recorded for.
  explicit UnderlayCache(IRenderBackend& resources) : _under(resources) {}

  // Draws `frame` into `target` as DrawList::Replay does (the same pixels), whole or only `area`.
  void Replay(const DrawList& frame, IRenderBackend& target, std::optional<PixelRect> area = std::nullopt);

 private:
  DrawList _under;             // the last frame's calls up to its underlay's end
  uint64_t _underStamp = 0;    // the newest stamp of their textures
  int _width = 0, _height = 0;  // the target's size then
  bool _kept = false;          // the target's kept layer holds their pixels
};

}  // namespace onestroke
