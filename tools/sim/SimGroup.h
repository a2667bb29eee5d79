// onestroke-tool sim: scenario scripts on the real play field, headless.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "platform/core/DateTime.h"

namespace onestroke::tool {

struct Command;
class Scenario;

int RunSimGroup(std::vector<std::string> words);

// Runs each line of `script` on `scenario`; a bad line is reported as "<scriptName>:<line>: <error>"
// and stops the run with kUsage.
int RunScriptLines(Scenario& scenario, std::istream& script, const std::string& scriptName);

// Runs `body` on a new scenario: in the chosen data folder (--data-dir) or a temporary one removed after,
// with the device's clock at `now` and only errors logged; level files are found from `scriptDir`, and
// the scenario's event lines are printed when `printEvents`. Returns what `body` returns, or a usage error
// of `command` when the data folder cannot be used. `services` says where the web services are.
int WithScenario(const Command& command, DateTime now, const std::filesystem::path& scriptDir, bool printEvents,
                 const std::function<int(Scenario&)>& body, const ServiceAddresses& services = {});

}  // namespace onestroke::tool
