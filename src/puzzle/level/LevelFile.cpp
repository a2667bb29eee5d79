// Level files: reading a plain or scrambled level text into a LevelData, and writing the plain form.
#include "puzzle/level/LevelFile.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/JsonInput.h"
#include "puzzle/level/MyDecodeData.h"

namespace onestroke {
namespace {

using nlohmann::json;

// Reads json[key] as T into out; returns an error text naming `where` when absent or of another type.
template <typename T>
std::string Take(const json& object, const char* key, const std::string& where, T& out) {
  const auto it = object.find(key);
  if (it == object.end()) return where + " has no \"" + key + "\"";
  if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) return where + " \"" + key + "\" is not a string";
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return where + " \"" + key + "\" is not a boolean";
  } else {
    // Holds for signed and unsigned integers alike, while a number written as 3.0 is a float and
    // is refused.
    if (!it->is_number_integer()) return where + " \"" + key + "\" is not an integer";
    // Read through 64 bits so that a number outside the 32-bit range is refused rather than wrapped.
    const bool fits = it->is_number_unsigned() ? it->template get<uint64_t>() <= uint64_t{INT32_MAX}
                                               : it->template get<int64_t>() >= INT32_MIN && it->template get<int64_t>() <= INT32_MAX;
    if (!fits) return where + " \"" + key + "\" is " + it->dump() + ", outside the 32-bit range";
  }
  // Reached only after the checks above, so on an error `out` keeps the value it had.
  out = it->template get<T>();
  return {};
}

// An absent key leaves the default of `out` in place (repeat 1, lock false), but a key that is
// present with the wrong type is still an error.
template <typename T>
std::string TakeOptional(const json& object, const char* key, const std::string& where, T& out) {
  return object.contains(key) ? Take(object, key, where, out) : std::string();
}

// Reads each object of the array `list` (named `listName`) with readOne into a new element of `out`.
template <typename T, typename ReadOne>
std::string ReadList(const json& list, const char* listName, const char* itemName, std::vector<T>& out,
                     ReadOne readOne) {
  if (!list.is_array()) return std::string(listName) + " is not an array";
  for (size_t i = 0; i < list.size(); ++i) {
    // Items are counted from 1 in messages, so list[0] is reported as "dot 1".
    const std::string where = std::string(itemName) + " " + std::to_string(i + 1);
    if (!list[i].is_object()) return where + " is not an object";
    T item;
    // The first bad item ends the reading; items before it stay in `out`, which is harmless
    // because ReadLevelJson drops the whole level on an error.
    if (auto e = readOne(list[i], where, item); !e.empty()) return e;
    out.push_back(std::move(item));
  }
  return {};
}

// Fills `level` and returns an empty string, or stops at the first problem and returns its text
// with the level only partly filled.
std::string ReadInto(const json& root, LevelData& level) {
  if (!root.is_object()) return "the level is not a JSON object";
  // Presence is settled first because operator[] on a const json object must not be used with a
  // missing key.
  for (const char* key : {"hinh", "canh", "dinh"})
    if (!root.contains(key)) return std::string("missing \"") + key + "\"";
  const json& figure = root["hinh"];
  if (!figure.is_object()) return "\"hinh\" is not an object";
  if (auto e = Take(figure, "height", "\"hinh\"", level.graph.height); !e.empty()) return e;
  if (auto e = Take(figure, "width", "\"hinh\"", level.graph.width); !e.empty()) return e;

  const auto readDot = [](const json& item, const std::string& where, LevelVertices& v) {
    if (auto e = Take(item, "id", where, v.id); !e.empty()) return e;
    if (auto e = Take(item, "x", where, v.x); !e.empty()) return e;
    return Take(item, "y", where, v.y);
  };
  // Edges come after the dots so that each can be checked against them.
  const auto readEdge = [&](const json& item, const std::string& where, LevelEdge& edge) {
    if (auto e = Take(item, "id", where, edge.id); !e.empty()) return e;
    if (auto e = Take(item, "from", where, edge.start); !e.empty()) return e;
    if (auto e = Take(item, "to", where, edge.end); !e.empty()) return e;
    if (auto e = TakeOptional(item, "repeat", where, edge.repeat); !e.empty()) return e;
    if (auto e = TakeOptional(item, "lock", where, edge.isLock); !e.empty()) return e;
    // Refusing unknown dots here means that code working on a loaded level finds a dot for both
    // ends of each edge. The dots no longer change at this point, so FindVertex builds its index
    // once and reuses it for the remaining edges.
    for (const auto* dotId : {&edge.start, &edge.end})
      if (!level.FindVertex(*dotId)) return where + " names no dot \"" + *dotId + "\"";
    return std::string();
  };
  if (auto e = ReadList(root["dinh"], "\"dinh\"", "dot", level.vertices, readDot); !e.empty()) return e;
  if (auto e = ReadList(root["canh"], "\"canh\"", "edge", level.edges, readEdge); !e.empty()) return e;
  // Such a level could never be won.
  if (level.vertices.empty()) return "the level has no dots";
  if (level.edges.empty()) return "the level has no edges";
  return {};
}

}  // namespace

// Only the outer characters are looked at: "{oops}" counts as plain, and ReadLevelText then
// reports it as invalid JSON instead of trying to unscramble it.
bool IsPlainLevelText(std::string_view text) {
  text = TrimSpace(text);
  return !text.empty() && text.front() == '{' && text.back() == '}';
}

std::string PlainLevelText(std::string_view text) {
  text = TrimSpace(text);
  return IsPlainLevelText(text) ? std::string(text) : MyDecodeData::decrypt(text);
}

LevelReadResult ReadLevelJson(const json& root, const std::string& packId, const std::string& fileName) {
  auto level = std::make_shared<LevelData>();
  level->packIdOfLevel = packId;
  level->id = packId + "_" + fileName;
  if (auto error = ReadInto(root, *level); !error.empty()) return {nullptr, error};
  // Needs both the dots and the figure's size, so it can only run after ReadInto has succeeded.
  level->calculateCenterGraph();
  return {level, {}};
}

LevelReadResult ReadLevelText(std::string_view text, const std::string& packId, const std::string& fileName) {
  const bool plain = IsPlainLevelText(text);
  const std::string jsonText = PlainLevelText(text);
  // An empty result from the unscrambling is taken as failure, which gives a clearer message than
  // a JSON error would.
  if (!plain && jsonText.empty()) return {nullptr, "neither a JSON object nor a scrambled level"};
  const auto root = TryParseJsonInput(jsonText, nullptr, kMaxContentFileBytes);
  if (!root) return {nullptr, plain ? "not valid JSON" : "not valid JSON once unscrambled"};
  return ReadLevelJson(*root, packId, fileName);
}

// The ordered JSON type keeps keys in insertion order, so the same level always gives the same
// text. The centre, the pack id and the theme indices are not written; reading the file computes
// the first and receives the second from its caller.
std::string WriteLevelJson(const LevelData& level) {
  using ordered = nlohmann::ordered_json;
  ordered edges = ordered::array();
  for (const auto& e : level.edges) {
    ordered edge = {{"id", e.id}, {"from", e.start}, {"to", e.end}};
    // Left out at 1, the default that TakeOptional leaves in place on reading, so the value
    // survives a round trip; the same goes for an unlocked edge.
    if (e.repeat != 1) edge["repeat"] = e.repeat;
    if (e.isLock) edge["lock"] = true;
    edges.push_back(std::move(edge));
  }
  ordered dots = ordered::array();
  for (const auto& v : level.vertices) dots.push_back({{"id", v.id}, {"x", v.x}, {"y", v.y}});
  ordered root = {{"hinh", {{"height", level.graph.height}, {"width", level.graph.width}}},
               {"canh", std::move(edges)}, {"dinh", std::move(dots)}};
  return root.dump();
}

}  // namespace onestroke
