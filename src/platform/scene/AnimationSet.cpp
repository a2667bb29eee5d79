// Animation states read from JSON.
#include "platform/scene/AnimationSet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/JsonInput.h"

namespace onestroke {
namespace {

// Turns JSON text into animation states and computes a curve's value at a given time. Shipped
// looks in its cache and calls Load on a miss; Load reads the file and passes the text to Parse,
// which builds each state through ParseState and each curve through ParseCurve. A problem at any
// depth rejects the whole set: the error text travels back up, Parse puts the state's name before
// it, and Load logs it and returns null.
const std::map<std::string, AnimatedProperty>& PropertyNames() {
  static const std::map<std::string, AnimatedProperty> names = {
      {"scale", AnimatedProperty::Scale},     {"scaleX", AnimatedProperty::ScaleX},
      {"scaleY", AnimatedProperty::ScaleY},   {"alpha", AnimatedProperty::Alpha},
      {"offsetX", AnimatedProperty::OffsetX}, {"offsetY", AnimatedProperty::OffsetY}};
  return names;
}

std::optional<AnimationCurve> ParseCurve(const nlohmann::json& keys, std::string& error) {
  if (!keys.is_array() || keys.empty()) {
    error = "a curve must be a non-empty list of [seconds, value] keys";
    return std::nullopt;
  }
  AnimationCurve curve;
  for (const auto& key : keys) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
      error = "a curve key must be [seconds, value]";
      return std::nullopt;
    }
    curve.keys.push_back({key[0].get<float>(), key[1].get<float>()});
  }
  // Evaluate's binary search needs this order. Equal times pass and make a jump: with [0.2, 1]
  // then [0.2, 2], the value at 0.2 is already 2.
  if (!std::is_sorted(curve.keys.begin(), curve.keys.end(),
                      [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; })) {
    error = "curve keys must be in time order";
    return std::nullopt;
  }
  return curve;
}

std::optional<AnimationState> ParseState(const std::string& name, const nlohmann::json& j, std::string& error) {
  AnimationState state;
  state.name = name;
  // The defaults stand in only for absent fields. A field of the wrong type, such as a text
  // duration, throws, and the handler at the end of Parse turns that into an error.
  state.duration = j.value("duration", 1.f);
  state.loop = j.value("loop", false);
  state.next = j.value("next", std::string());
  if (!(state.duration > 0)) {
    error = "duration must be above 0";
    return std::nullopt;
  }
  const auto curves = j.find("curves");
  // A state without curves is valid: it still has a duration and may lead to a next state.
  if (curves == j.end()) return state;
  if (!curves->is_object()) {
    error = "\"curves\" must be an object";
    return std::nullopt;
  }
  for (const auto& [property, keys] : curves->items()) {
    const auto known = PropertyNames().find(property);
    if (known == PropertyNames().end()) {
      error = "unknown curve \"" + property + "\"";
      return std::nullopt;
    }
    auto curve = ParseCurve(keys, error);
    if (!curve) return std::nullopt;
    state.curves[known->second] = std::move(*curve);
  }
  return state;
}

}  // namespace

// Design: between two keys the value follows smoothstep (zero slope at both keys), which suits the
// pops and pulses of dots: every key is a rest or turning point of the motion.
float AnimationCurve::Evaluate(float seconds) const {
  if (keys.empty()) return 0;
  // The search below relies on these two returns: with the time strictly between the first and
  // last keys, both next and the key before it exist.
  if (seconds <= keys.front().time) return keys.front().value;
  if (seconds >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                     [](float s, const CurveKey& k) { return s < k.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  const float span = b.time - a.time;
  const float t = span > 0 ? (seconds - a.time) / span : 1;
  // With keys [0, 1] and [0.15, 1.4] at 0.0375 s, t is 0.25 and eased 0.15625, so the value is
  // 1.0625, where a straight line would give 1.1.
  const float eased = t * t * (3 - 2 * t);
  return a.value + (b.value - a.value) * eased;
}

const AnimationCurve* AnimationState::Curve(AnimatedProperty p) const {
  const auto it = curves.find(p);
  return it == curves.end() ? nullptr : &it->second;
}

std::optional<AnimationSet> AnimationSet::Parse(const std::string& json, std::string& error) try {
  // Text that yields no JSON becomes a JSON null here, so it fails the object check below.
  const nlohmann::json root = TryParseJsonInput(json, nullptr, kMaxContentFileBytes).value_or(nullptr);
  if (!root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  const auto states = root.find("states");
  if (states == root.end() || !states->is_object() || states->empty()) {
    error = "\"states\" must name at least one state";
    return std::nullopt;
  }
  AnimationSet set;
  for (const auto& [name, body] : states->items()) {
    if (!body.is_object()) {
      error = "state \"" + name + "\" must be an object";
      return std::nullopt;
    }
    std::string stateError;
    auto state = ParseState(name, body, stateError);
    if (!state) {
      error = "state \"" + name + "\": " + stateError;
      return std::nullopt;
    }
    set._states.emplace(name, std::move(*state));
  }
  // Without a "default" field this takes the first name in the map's sorted order, not the file's:
  // "idle" wins over "pop" wherever they stand.
  set._default = root.value("default", set._states.begin()->first);
  if (!set.State(set._default)) {
    error = "default state \"" + set._default + "\" is not defined";
    return std::nullopt;
  }
  // Checked only once all states are stored, since a state may name one that comes later. Loops
  // between states, or a state naming itself, are accepted.
  for (const auto& [name, state] : set._states)
    if (!state.next.empty() && !set.State(state.next)) {
      error = "state \"" + name + "\": next state \"" + state.next + "\" is not defined";
      return std::nullopt;
    }
  return set;
} catch (const nlohmann::json::exception& e) {
  error = e.what();  // a field of the wrong type
  return std::nullopt;
}

std::shared_ptr<const AnimationSet> AnimationSet::Load(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadFile(path, kMaxContentFileBytes);
  if (!text) {
    Log::Error("Animation file not found: " + path.string());
    return nullptr;
  }
  std::string error;
  auto set = Parse(*text, error);
  if (!set) {
    Log::Error("Animation file " + path.string() + " is malformed: " + error);
    return nullptr;
  }
  return std::make_shared<const AnimationSet>(std::move(*set));
}

std::shared_ptr<const AnimationSet> AnimationSet::Shipped(const std::string& name) {
  static std::map<std::filesystem::path, std::shared_ptr<const AnimationSet>> cache;
  const std::filesystem::path path = AppPaths::ContentDir() / "animations" / (name + ".json");
  const auto known = cache.find(path);
  if (known != cache.end()) return known->second;
  // A null from a failed load is cached too, so a bad file is logged once and not read again in
  // this run.
  return cache[path] = Load(path);
}

// The pointer leads into the set's own map, so whoever keeps it must keep the set alive as well.
const AnimationState* AnimationSet::State(const std::string& name) const {
  const auto it = _states.find(name);
  return it == _states.end() ? nullptr : &it->second;
}

}  // namespace onestroke
