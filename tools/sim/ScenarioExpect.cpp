/*
 * Judges expectation lines against two sources: the state object, built on demand, and the lines
 * printed so far, kept as parsed JSON. Check sends a line to the state comparison or to the event
 * search, and both rest on JsonMatches. The owner must pass each printed line to Printed and
 * report each other command through CommandRan, because these two calls decide which lines an
 * event expectation may look at. A line that cannot be read and an expectation that does not hold
 * come back in separate fields of the outcome.
 */
#include "sim/ScenarioExpect.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/JsonInput.h"

namespace onestroke::tool {

namespace {

constexpr double kNumberTolerance = 0.001;
constexpr size_t kLinesShown = 12;  // printed lines a failed event expectation shows

// The carriage return is stripped as well, so scripts with Windows line ends read the same.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<nlohmann::json> ParseJson(const std::string& text) { return TryParseJsonInput(text); }

// The field at `path` ("ways.0.drawn"), or nothing when the state has no such field.
std::optional<nlohmann::json> FieldAt(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* at = &root;
  std::istringstream parts(path);
  for (std::string key; std::getline(parts, key, '.');) {
    if (at->is_object()) {
      auto found = at->find(key);
      if (found == at->end()) return std::nullopt;
      at = &*found;
    } else if (at->is_array()) {
      size_t index = 0;
      size_t used = 0;
      try {
        index = std::stoul(key, &used);
      } catch (const std::exception&) {
        return std::nullopt;
      }
      // The first test refuses trailing text: "1x" parses as 1 but uses only one of its two
      // characters. The second also catches "-1", which stoul turns into a huge number.
      if (used != key.size() || index >= at->size()) return std::nullopt;
      at = &(*at)[index];
    } else {
      return std::nullopt;
    }
  }
  return *at;
}

}  // namespace

// The order of the arguments matters: extra keys are allowed in `actual` only, at any depth, so an
// expected {} matches every object.
bool JsonMatches(const nlohmann::json& expected, const nlohmann::json& actual) {
  if (expected.is_number() && actual.is_number())
    return std::fabs(expected.get<double>() - actual.get<double>()) <= kNumberTolerance;
  if (expected.is_object()) {
    if (!actual.is_object()) return false;
    for (const auto& [key, value] : expected.items()) {
      auto found = actual.find(key);
      if (found == actual.end() || !JsonMatches(value, *found)) return false;
    }
    return true;
  }
  if (expected.is_array()) {
    if (!actual.is_array() || actual.size() != expected.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i)
      if (!JsonMatches(expected[i], actual[i])) return false;
    return true;
  }
  // Reached by strings, booleans, null and pairs of different kinds, so the number 1 does not
  // match the string "1".
  return expected == actual;
}

bool ScenarioExpectations::IsExpectation(const std::string& command) {
  return command == "expect" || command == "expect-event" || command == "expect-no-event";
}

void ScenarioExpectations::Printed(const std::string& line) {
  // Parsing without exceptions stores a line that is not JSON as a discarded value, which matches
  // no expected object.
  _printed.push_back(nlohmann::json::parse(line, nullptr, false));
}

// Only the first command after an expectation moves the window. With `tap`, `tap`, `expect-event`,
// the lines of both taps can be found.
void ScenarioExpectations::CommandRan() {
  if (!_afterExpectation) return;
  _afterExpectation = false;
  _windowStart = _cursor = _printed.size();
}

ScenarioExpectations::Outcome ScenarioExpectations::Check(const std::string& command, const std::string& rest,
                                                          const std::function<nlohmann::ordered_json()>& state) {
  // Only marks the moment. The window stays put until the next command, so several expectations in
  // a row look at the same lines.
  _afterExpectation = true;
  if (command == "expect") return CheckState(rest, state);
  auto wanted = ParseJson(Trim(rest));
  if (!wanted || !wanted->is_object()) return {command + " takes a JSON object", std::nullopt};
  return CheckEvent(command, *wanted);
}

ScenarioExpectations::Outcome ScenarioExpectations::CheckState(
    const std::string& rest, const std::function<nlohmann::ordered_json()>& state) const {
  const std::string text = Trim(rest);
  const size_t space = text.find_first_of(" \t");
  if (text.empty() || space == std::string::npos) return {"expect takes a state field and a value", std::nullopt};
  const std::string path = text.substr(0, space);
  const std::string valueText = Trim(text.substr(space));
  const bool wantAbsent = valueText == "absent";
  // JSON null is a value, not absence: `expect ads.showing null` needs the field to be there and
  // hold null.
  const auto wanted = wantAbsent ? std::nullopt : ParseJson(valueText);
  if (!wantAbsent && !wanted) return {"the expected value of " + path + " must be JSON or absent", std::nullopt};

  const nlohmann::json root = state();
  const auto actual = FieldAt(root, path);
  if (wantAbsent) {
    if (!actual) return {};
    return {std::nullopt, "expected no " + path + ", got " + actual->dump()};
  }
  if (actual && JsonMatches(*wanted, *actual)) return {};
  return {std::nullopt, "expected " + path + " to be " + wanted->dump() + ", got " + (actual ? actual->dump() : "nothing")};
}

ScenarioExpectations::Outcome ScenarioExpectations::CheckEvent(const std::string& command, const nlohmann::json& wanted) {
  if (command == "expect-no-event") {
    // Searches the whole window and not from the cursor, so lines that an expect-event has already
    // matched count here too.
    for (size_t i = _windowStart; i < _printed.size(); ++i)
      if (JsonMatches(wanted, _printed[i]))
        return {std::nullopt, "expected no line like " + wanted.dump() + ", got " + _printed[i].dump()};
    return {};
  }
  for (size_t i = _cursor; i < _printed.size(); ++i) {
    if (JsonMatches(wanted, _printed[i])) {
      // Moves past the match, so one line cannot satisfy two expectations: with A and B printed,
      // expecting B and then A fails. A failed search leaves the cursor where it was.
      _cursor = i + 1;
      return {};
    }
  }
  return {std::nullopt, "expected a line like " + wanted.dump() + PrintedSinceWindow()};
}

// Lists from the cursor, the lines the failed search went through. With 20 of them, 12 are shown
// and "..." stands for the rest.
std::string ScenarioExpectations::PrintedSinceWindow() const {
  if (_cursor >= _printed.size()) return ", nothing more was printed";
  std::string text = ", printed:";
  const size_t last = std::min(_printed.size(), _cursor + kLinesShown);
  for (size_t i = _cursor; i < last; ++i) text += "\n  " + _printed[i].dump();
  if (last < _printed.size()) text += "\n  ...";
  return text;
}

}  // namespace onestroke::tool
