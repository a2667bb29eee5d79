// A recorded frame of drawing calls.
#include "platform/render/DrawList.h"

#include <algorithm>

namespace onestroke {

void DrawList::BeginFrame(Color clear) {
  _clear = clear;
  _commands.clear();
  _vertices.clear();
  _indices.clear();
}

void DrawList::DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) {
  Command c;
  c.kind = Kind::Text;
  c.text = std::string(utf8);
  c.style = style;
  c.topLeft = topLeft;
  _commands.push_back(std::move(c));
}

void DrawList::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty()) return;
  Command c;
  c.kind = Kind::Triangles;
  c.texture = texture;
  c.first = _vertices.size();
  c.count = vertices.size();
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

void DrawList::Replay(IRenderBackend& target) const {
  target.BeginFrame(_clear);
  for (const Command& c : _commands) {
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
  target.EndFrame();
}

bool DrawList::SameAs(const DrawList& other) const {
  return _texturesVersion == other._texturesVersion && _clear == other._clear && _commands == other._commands &&
         _vertices == other._vertices && _indices == other._indices;
}

void DrawList::Swap(DrawList& other) {
  std::swap(_clear, other._clear);
  _commands.swap(other._commands);
  _vertices.swap(other._vertices);
  _indices.swap(other._indices);
  std::swap(_texturesVersion, other._texturesVersion);
}

}  // namespace onestroke
