// JSON view of an MS-NRBF graph.
#include "progress/nrbf/NrbfJson.h"

#include <cmath>
#include <unordered_set>

#include "progress/nrbf/NrbfReader.h"

namespace onestroke::nrbf {
namespace {
using nlohmann::json;

// JSON numbers cannot express NaN or the infinities, so these become strings and stay
// distinguishable.
json FloatJson(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Good for one Run: `_written` carries over from the root's walk to the unreached pass and is not
// cleared.
class GraphWriter {
 public:
  explicit GraphWriter(const Graph& graph) : _graph(graph) {}

  json Run() {
    json out;
    // The root goes first, so that whatever it leads to is nested under it and only the rest
    // counts as unreached.
    out["root"] = Slot(Value::Ref(_graph.rootId), 0);
    json libraries = json::object();
    for (const auto& [id, name] : _graph.libraries) libraries[std::to_string(id)] = name;
    out["libraries"] = std::move(libraries);
    // The object map has no fixed order; sorting the ids makes the output repeatable.
    std::vector<int32_t> ids;
    for (const auto& entry : _graph.objects) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    // Slot also marks the objects it nests, so if 5 and 7 are both left over and 5 refers to 7,
    // then 7 appears inside 5 and gets no entry of its own.
    json unreached = json::object();
    for (int32_t id : ids)
      if (!_written.count(id)) unreached[std::to_string(id)] = Slot(Value::Ref(id), 0);
    out["unreached"] = std::move(unreached);
    return out;
  }

 private:
  json Primitive(const Value& v) const {
    const int size = PrimitiveSize(v.type);
    switch (v.type) {
      case PrimitiveType::Boolean: return v.bits != 0;
      case PrimitiveType::Byte:
      case PrimitiveType::UInt16:
      case PrimitiveType::UInt32:
      case PrimitiveType::UInt64: return v.bits;
      case PrimitiveType::SByte:
      case PrimitiveType::Int16:
      case PrimitiveType::Int32:
      case PrimitiveType::Int64: return SignedBits(v.bits, size);
      case PrimitiveType::Single: return FloatJson(BitsToSingle(v.bits));
      case PrimitiveType::Double: return FloatJson(BitsToDouble(v.bits));
      case PrimitiveType::Decimal: return _graph.decimals.at(v.bits);
      case PrimitiveType::Char: {
        std::string utf8;
        // The first byte of the character sits lowest: bits 0xA9C3 give C3, then A9. The loop ends
        // at zero, so the NUL character comes out empty and is restored on the next line.
        for (uint64_t b = v.bits; b; b >>= 8) utf8.push_back(static_cast<char>(b & 0xFF));
        return utf8.empty() ? std::string(1, '\0') : utf8;
      }
      case PrimitiveType::TimeSpan: return {{"$type", "TimeSpan"}, {"ticks", static_cast<int64_t>(v.bits)}};
      case PrimitiveType::DateTime: {
        // The top two bits can be 0 to 3, so the table needs all four entries.
        static constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local", "Local"};
        return {{"$type", "DateTime"}, {"ticks", v.bits & kDateTimeTicksMask}, {"kind", kKinds[v.bits >> 62]}};
      }
      default: return nullptr;
    }
  }

  json Slot(const Value& v, int depth) {
    if (v.kind == Value::Kind::Null) return nullptr;
    if (v.kind == Value::Kind::Primitive) return Primitive(v);
    const Object* object = _graph.Find(v.id);
    // An object that is too deep is not marked as written, which is why Run's second pass picks it
    // up and starts it again at depth 0.
    if (!object || _written.count(v.id) || depth > kMaxDepth) return {{"$ref", v.id}};
    // Marking comes before the members are walked; otherwise a cycle would recurse until the depth
    // limit instead of ending in a reference.
    _written.insert(v.id);
    if (const auto* s = std::get_if<StringObject>(object)) return s->text;
    if (const auto* c = std::get_if<ClassObject>(object)) {
      json out = {{"$id", v.id}, {"$class", c->layout->name}};
      if (!c->system) out["$library"] = _graph.LibraryName(c->layout->libraryId);
      for (size_t i = 0; i < c->members.size(); ++i) out[c->layout->memberNames[i]] = Slot(c->members[i], depth + 1);
      return out;
    }
    const auto& a = std::get<ArrayObject>(*object);
    json items = json::array();
    for (const Value& element : a.elements) items.push_back(Slot(element, depth + 1));
    // Only class element types carry a name. Primitives take theirs from the type code, and arrays
    // of arrays fall through to "Object".
    std::string type = a.elementType.className;
    if (a.elementType.binaryType == BinaryType::Primitive) type = PrimitiveName(a.elementType.primitive);
    if (type.empty()) type = a.elementType.binaryType == BinaryType::String ? "String" : "Object";
    json out = {{"$id", v.id}, {"$array", type}, {"lengths", a.lengths}, {"items", std::move(items)}};
    if (!a.lowerBounds.empty()) out["lowerBounds"] = a.lowerBounds;
    return out;
  }

  const Graph& _graph;
  std::unordered_set<int32_t> _written;
};

}  // namespace

json GraphJson(const Graph& graph) { return GraphWriter(graph).Run(); }

}  // namespace onestroke::nrbf
