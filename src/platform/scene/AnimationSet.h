// Named animation states as data: curves of scale, alpha and offset over time, looping or not,
// read from JSON files under content/animations/.
//
// File format:
//   {"default": "idle",
//    "states": {"pop": {"duration": 0.4, "loop": false, "next": "idle",
//                       "curves": {"scale": [[0, 1], [0.15, 1.4], [0.4, 1]], "alpha": [[0, 1]]}}}}
// Curve keys are [seconds, value]; values ease in and out between keys (every key is a turning point,
// so an overshoot is authored as its own key). Curves: "scale" (both axes), "scaleX", "scaleY",
// "alpha", "offsetX", "offsetY" (world units, added to the rest position).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace onestroke {

struct CurveKey {
  float time = 0;  // seconds into the state
  float value = 0;
};

struct AnimationCurve {
  std::vector<CurveKey> keys;  // by time
  bool Empty() const { return keys.empty(); }
  float Evaluate(float seconds) const;  // holds the first and last values outside the keys
};

enum class AnimatedProperty { Scale, ScaleX, ScaleY, Alpha, OffsetX, OffsetY };

struct AnimationState {
  std::string name;
  float duration = 1;  // seconds
  bool loop = false;
  std::string next;    // entered when a non-looping state ends; empty: hold the last pose
  std::map<AnimatedProperty, AnimationCurve> curves;
  const AnimationCurve* Curve(AnimatedProperty p) const;
};

class AnimationSet {
 public:
  // The states of a JSON text; an error text instead when it is malformed.
  static std::optional<AnimationSet> Parse(const std::string& json, std::string& error);
  // A shipped set by name ("dot" reads content/animations/dot.json), read once per run; null (and a
  // logged error) when missing or malformed.
  static std::shared_ptr<const AnimationSet> Shipped(const std::string& name);
  static std::shared_ptr<const AnimationSet> Load(const std::filesystem::path& path);

  const AnimationState* State(const std::string& name) const;
  const std::string& defaultState() const { return _default; }
  const std::map<std::string, AnimationState>& States() const { return _states; }

 private:
  std::map<std::string, AnimationState> _states;
  std::string _default;
};

}  // namespace onestroke
