// A recorded frame of drawing calls.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Shapes.h"

namespace onestroke {

// Records a frame's drawing calls so they can be replayed on a backend or compared with another
// recorded frame. After BeginFrame empties the list, each call adds a command; triangle data goes
// into two shared arrays, and the command holds its offsets there. Replay sends the calls in
// order, leaving out those hidden under an opaque fill. The comparing methods pair calls by
// position to find a common prefix or the pixels that differ. A clip stays in force until the next
// clip call, so code that starts partway through the list must start where none is set.
void DrawList::BeginFrame(Color clear) {
  _clear = clear;
  _commands.clear();
  _vertices.clear();
  _indices.clear();
}

void DrawList::DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) {
  Command c;
  c.kind = Kind::Text;
  // The text is copied because the caller's view may be gone by the time of the replay.
  c.text = std::string(utf8);
  c.style = style;
  c.topLeft = topLeft;
  _commands.push_back(std::move(c));
}

void DrawList::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  // Dropping empty calls guarantees that each recorded triangle call has a first vertex, which
  // FillsTarget and Bounds read without a check.
  if (vertices.empty()) return;
  Command c;
  c.kind = Kind::Triangles;
  c.texture = texture;
  c.first = _vertices.size();
  c.count = vertices.size();
  // Indices are stored as given, counted from the call's own first vertex. A second quad gets
  // `first` 4 and `firstIndex` 6, yet its indices still run from 0 to 3.
  c.firstIndex = _indices.size();
  c.indexCount = indices.size();
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  _indices.insert(_indices.end(), indices.begin(), indices.end());
  _commands.push_back(std::move(c));
}

void DrawList::SetClip(std::optional<PixelRect> clip) {
  Command c;
  c.kind = Kind::Clip;
  c.clip = clip;
  _commands.push_back(std::move(c));
}

// An `area` only changes how the frame is opened; the same calls are sent either way, and limiting
// them to the area is up to the backend.
void DrawList::Replay(IRenderBackend& target, std::optional<PixelRect> area) const {
  if (area)
    target.BeginFrameWithin(_clear, *area);
  else
    target.BeginFrame(_clear);
  ReplayCalls(target, 0, _commands.size());
  target.EndFrame();
}

// `begin` must be a place where no clip is in force, because an earlier clip call is not sent
// again. SamePrefix and UnderlayEnd return such places.
void DrawList::ReplayCalls(IRenderBackend& target, size_t begin, size_t end) const {
  for (size_t k = FirstShown(begin, end); k < end; ++k) {
    const Command& c = _commands[k];
    switch (c.kind) {
      case Kind::Triangles:
        target.DrawTriangles(c.texture, VerticesOf(c), IndicesOf(c));
        break;
      case Kind::Text:
        target.DrawText(c.text, c.style, c.topLeft);
        break;
      case Kind::Clip:
        target.SetClip(c.clip);
        break;
    }
  }
}

// True for an untextured rectangle of a single colour that covers the whole target. With `opaque`
// it must also hide what lies below; without it, a translucent fill counts too.
bool DrawList::FillsTarget(const Command& c, bool opaque) const {
  if (c.kind != Kind::Triangles || c.texture != 0) return false;
  const auto vertices = VerticesOf(c);
  // With one colour throughout, the alpha of the first vertex, tested next, holds for the whole
  // shape.
  for (const Vertex& v : vertices)
    if (!(v.color == vertices.front().color)) return false;
  if (opaque && vertices.front().color.a < 1) return false;
  // For a target 100 pixels wide, the outer centres lie at 0.5 and 99.5, so a rectangle from 0.4
  // to 99.6 covers it, while one ending at 99.5 does not.
  const std::optional<UprightRect> rect = UprightRectOf(vertices, IndicesOf(c));
  // Pixel centres decide coverage: every centre of the target inside.
  return rect && rect->left <= 0.5f && rect->top <= 0.5f && rect->right > static_cast<float>(Width()) - 0.5f &&
         rect->bottom > static_cast<float>(Height()) - 0.5f;
}

// Finds the last opaque fill outside a clip; what was drawn before it can't be seen. With such
// fills at 3 and 7 the result is 7, and without one it is `begin`. Clip calls skipped this way
// don't matter, since none is in force at the fill.
size_t DrawList::FirstShown(size_t begin, size_t end) const {
  size_t first = begin;
  bool clipped = false;
  for (size_t k = begin; k < end; ++k) {
    const Command& c = _commands[k];
    if (c.kind == Kind::Clip)
      clipped = c.clip.has_value();
    else if (!clipped && FillsTarget(c, true))
      first = k;
  }
  return first;
}

// Returns the position after the last unclipped fill, translucent ones included, as this marks
// where the layers below end and not what is hidden. Fills at 3 and 7 give 8; 0 means there is no
// such fill.
size_t DrawList::UnderlayEnd() const {
  size_t end = 0;
  bool clipped = false;
  for (size_t k = 0; k < _commands.size(); ++k) {
    const Command& c = _commands[k];
    if (c.kind == Kind::Clip)
      clipped = c.clip.has_value();
    else if (!clipped && FillsTarget(c, false))
      end = k + 1;
  }
  return end;
}

// Looks at the first `count` calls and skips texture 0. The result is 0 when none of them uses a
// texture.
uint64_t DrawList::NewestTextureStamp(size_t count) const {
  uint64_t newest = 0;
  for (size_t k = 0; k < std::min(count, _commands.size()); ++k)
    if (_commands[k].texture != 0) newest = std::max(newest, _resources.TextureStamp(_commands[k].texture));
  return newest;
}

bool DrawList::SameAs(const DrawList& other) const {
  return _texturesVersion == other._texturesVersion && _clear == other._clear && _commands == other._commands &&
         _vertices == other._vertices && _indices == other._indices;
}

namespace {

// No area yet is passed as an empty optional, because an empty rectangle at the origin would
// stretch the result to the corner. {0,0,4,4} and {10,10,5,5} give {0,0,15,15}.
PixelRect Union(const std::optional<PixelRect>& a, PixelRect b) {
  if (!a) return b;
  const int x0 = std::min(a->x, b.x), y0 = std::min(a->y, b.y);
  const int x1 = std::max(a->x + a->width, b.x + b.width), y1 = std::max(a->y + a->height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Each side's data is read from its own list, so equal calls match even when their offsets differ.
// Textures are compared by id only; a change of their contents does not show here.
bool DrawList::SameCall(const Command& mine, const DrawList& other, const Command& theirs) const {
  if (mine.kind != theirs.kind) return false;
  switch (mine.kind) {
    case Kind::Triangles: {
      if (mine.texture != theirs.texture) return false;
      const auto v = VerticesOf(mine), w = other.VerticesOf(theirs);
      const auto i = IndicesOf(mine), j = other.IndicesOf(theirs);
      // With both ends given, `equal` also returns false for different lengths.
      return std::equal(v.begin(), v.end(), w.begin(), w.end()) && std::equal(i.begin(), i.end(), j.begin(), j.end());
    }
    case Kind::Text:
      return mine.text == theirs.text && mine.style == theirs.style && mine.topLeft == theirs.topLeft;
    case Kind::Clip:
      return mine.clip == theirs.clip;
  }
  return false;
}

// Must not be called for a clip call, which has no vertices to read; the callers sort those out
// first.
PixelRect DrawList::Bounds(const Command& c) const {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (c.kind == Kind::Text) {
    const TextMetrics metrics = _resources.MeasureText(c.text, c.style);
    x0 = c.topLeft.x, y0 = c.topLeft.y;
    x1 = x0 + metrics.width, y1 = y0 + metrics.height;
  } else {
    const auto vertices = VerticesOf(c);
    x0 = x1 = vertices.front().position.x;
    y0 = y1 = vertices.front().position.y;
    for (const Vertex& v : vertices) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
  }
  // A pixel of margin for rounding (text goes to whole pixels, pixel centres decide coverage).
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  // For x from 10.2 to 20.7, left is 9 and right is 22, so the width is 13.
  const int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
  return {left, top, right - left, bottom - top};
}

// Compares the first `count` calls of both lists. No value means the difference can't be expressed
// as an area; an empty rectangle means that no pixel of the target is affected.
std::optional<PixelRect> DrawList::ChangedWithin(const DrawList& shown, size_t count) const {
  if (!(_clear == shown._clear) || count > _commands.size() || count > shown._commands.size()) return std::nullopt;
  std::optional<PixelRect> area;
  for (size_t k = 0; k < count; ++k) {
    const Command& mine = _commands[k];
    const Command& theirs = shown._commands[k];
    if (SameCall(mine, shown, theirs)) continue;
    // A changed clip also affects later calls that are themselves equal, so the bounds of the
    // differing calls would not be enough.
    if (mine.kind != theirs.kind || mine.kind == Kind::Clip) return std::nullopt;
    // Both places count: the new one has to be drawn and the old one cleared of what it showed.
    area = Union(area, Union(Bounds(mine), shown.Bounds(theirs)));
  }
  return area ? InsideTarget(*area) : PixelRect{};
}

// Calls are paired by index, so one inserted early makes the later ones compare with their
// neighbours and enlarges the area. Calls that exist in only one list add their own bounds.
PixelRect DrawList::ChangedFrom(const DrawList& shown, size_t begin) const {
  std::optional<PixelRect> area;
  const size_t mine = _commands.size(), theirs = shown._commands.size();
  for (size_t k = begin; k < std::max(mine, theirs); ++k) {
    if (k < mine && k < theirs && SameCall(_commands[k], shown, shown._commands[k])) continue;
    if (k < mine && _commands[k].kind != Kind::Clip) area = Union(area, Bounds(_commands[k]));
    if (k < theirs && shown._commands[k].kind != Kind::Clip) area = Union(area, shown.Bounds(shown._commands[k]));
  }
  return area ? InsideTarget(*area) : PixelRect{};
}

PixelRect DrawList::InsideTarget(PixelRect r) const {
  const int x0 = std::clamp(r.x, 0, Width()), y0 = std::clamp(r.y, 0, Height());
  // The far corner is clamped to no less than the near one, so a size is never negative. On a
  // target 100 wide, x -5 with width 20 becomes 0 with width 15, and x 120 becomes 100 with width
  // 0.
  const int x1 = std::clamp(r.x + r.width, x0, Width()), y1 = std::clamp(r.y + r.height, y0, Height());
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

size_t DrawList::SamePrefix(const DrawList& other) const {
  if (!(_clear == other._clear)) return 0;
  size_t same = 0;
  bool clipped = false;
  for (size_t k = 0; k < std::min(_commands.size(), other._commands.size()); ++k) {
    const Command& c = _commands[k];
    if (!SameCall(c, other, other._commands[k])) break;
    if (c.kind == Kind::Clip) clipped = c.clip.has_value();
    // Counts only up to a point outside a clip, so that drawing can resume there. If a clip is set
    // at 2 and lifted at 5, a difference at 4 gives 2, not 4.
    if (!clipped) same = k + 1;
  }
  return same;
}

// Estimates the work of the first `count` calls in units of filled pixels. Text counts as its box
// inside the target, a triangle as half its box plus a fixed charge per row.
int64_t DrawList::DrawCost(size_t count) const {
  constexpr int64_t kRowSetUp = 48;  // pixels filled in the time a triangle's row is set up
  int64_t cost = 0;
  for (size_t k = 0; k < std::min(count, _commands.size()); ++k) {
    const Command& c = _commands[k];
    if (c.kind == Kind::Text) {
      const PixelRect box = InsideTarget(Bounds(c));
      cost += static_cast<int64_t>(box.width) * box.height;
    }
    if (c.kind != Kind::Triangles) continue;
    const auto v = VerticesOf(c);
    const auto i = IndicesOf(c);
    // Written as `t + 2 <` so that an empty list doesn't wrap below zero and an incomplete last
    // triple is skipped.
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
      const Vec2 a = v[static_cast<size_t>(i[t])].position, b = v[static_cast<size_t>(i[t + 1])].position,
                 d = v[static_cast<size_t>(i[t + 2])].position;
      const float x0 = std::min({a.x, b.x, d.x}), x1 = std::max({a.x, b.x, d.x});
      const float y0 = std::min({a.y, b.y, d.y}), y1 = std::max({a.y, b.y, d.y});
      const float rows = std::clamp(y1, 0.f, static_cast<float>(Height())) - std::clamp(y0, 0.f, static_cast<float>(Height()));
      const float columns = std::clamp(x1, 0.f, static_cast<float>(Width())) - std::clamp(x0, 0.f, static_cast<float>(Width()));
      // A triangle 100 wide and 10 high costs 10 * (50 + 48) = 980. One wholly above or below the
      // target has no rows and costs nothing.
      cost += static_cast<int64_t>(rows * (columns / 2 + kRowSetUp));
    }
  }
  return cost;
}

// Gives an area only when redrawing that part is worthwhile; no value does not mean that the
// frames are equal. On a 1000 by 800 target, a changed part of 500 by 800 is still returned, and
// one of 501 by 800 is not.
std::optional<PixelRect> DrawList::ChangedArea(const DrawList& shown) const {
  if (_texturesVersion != shown._texturesVersion || _commands.size() != shown._commands.size()) return std::nullopt;
  const std::optional<PixelRect> inside = ChangedWithin(shown, _commands.size());
  if (!inside || inside->width * inside->height == 0) return std::nullopt;
  // Past about half the target a whole frame costs about the same and keeps nothing to go wrong.
  if (static_cast<int64_t>(inside->width) * inside->height * 2 > static_cast<int64_t>(Width()) * Height())
    return std::nullopt;
  return inside;
}

// `other` must be a different list, since a vector can't be assigned from its own range.
void DrawList::CopyFirst(const DrawList& other, size_t count) {
  count = std::min(count, other._commands.size());
  _clear = other._clear;
  _texturesVersion = other._texturesVersion;
  _commands.assign(other._commands.begin(), other._commands.begin() + static_cast<std::ptrdiff_t>(count));
  // Calls keep their offsets: the data of the calls kept is a prefix of the other's.
  size_t vertices = 0, indices = 0;
  // The furthest end among the kept calls decides how much to copy: two quads kept out of three
  // need 8 vertices and 12 indices.
  for (const Command& c : _commands) vertices = std::max(vertices, c.first + c.count), indices = std::max(indices, c.firstIndex + c.indexCount);
  _vertices.assign(other._vertices.begin(), other._vertices.begin() + static_cast<std::ptrdiff_t>(vertices));
  _indices.assign(other._indices.begin(), other._indices.begin() + static_cast<std::ptrdiff_t>(indices));
}

// Exchanges the buffers without copying their contents, so both lists keep allocated memory for
// later frames. `_resources` is not exchanged.
void DrawList::Swap(DrawList& other) {
  std::swap(_clear, other._clear);
  _commands.swap(other._commands);
  _vertices.swap(other._vertices);
  _indices.swap(other._indices);
  std::swap(_texturesVersion, other._texturesVersion);
}

}  // namespace onestroke
