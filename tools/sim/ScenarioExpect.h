// The expectation lines of a scenario script, checked as the script runs:
//   expect PATH VALUE        the state object's field at PATH (keys and array indices joined by dots,
//                            "ways.0.drawn") matches VALUE (JSON), or `absent`: the field is not there
//   expect-event JSON        a line printed since the previous expectations holds JSON's fields; several
//                            in a row match lines in their order
//   expect-no-event JSON     no line printed since the previous expectations holds JSON's fields
// An expected object matches an object holding at least its keys, each matching; an array matches an
// array as long, item by item; numbers match to within 0.001; everything else must be equal.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace onestroke::tool {

bool JsonMatches(const nlohmann::json& expected, const nlohmann::json& actual);

class ScenarioExpectations {
 public:
  struct Outcome {
    std::optional<std::string> badLine;  // the line cannot be read (the run stops)
    std::optional<std::string> failure;  // the expectation does not hold (the run goes on, and fails)
  };

  static bool IsExpectation(const std::string& command);
  // A printed line (an event, an ad call, an analytics event; not a state object).
  void Printed(const std::string& line);
  // A command other than an expectation ran: the next expectations look at what it prints from now on.
  void CommandRan();
  // `command` is an expectation command, `rest` the line after it; `state` gives the state object.
  Outcome Check(const std::string& command, const std::string& rest,
                const std::function<nlohmann::ordered_json()>& state);

 private:
  Outcome CheckState(const std::string& rest, const std::function<nlohmann::ordered_json()>& state) const;
  Outcome CheckEvent(const std::string& command, const nlohmann::json& wanted);
  std::string PrintedSinceWindow() const;

  std::vector<nlohmann::json> _printed;
  size_t _windowStart = 0;   // the first line printed after the previous expectations
  size_t _cursor = 0;        // where the next expect-event searches from
  bool _afterExpectation = false;
};

}  // namespace onestroke::tool
