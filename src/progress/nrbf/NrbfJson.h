// A readable JSON view of any MS-NRBF object graph, for support tools.
//
// {"root": <value>, "libraries": {"<id>": "<name>"}, "unreached": {"<id>": <object>}}
// Classes: {"$id", "$class", "$library", <members>}; arrays: {"$id", "$array", "lengths", "lowerBounds",
// "items"}; strings: the text; an object met again (or nested too deep) is {"$ref": id} and, if it was
// never written out, appears under "unreached". Each object is written once, so the view stays about
// the size of the stream whatever references it holds.
#pragma once

#include <nlohmann/json.hpp>

#include "progress/nrbf/NrbfGraph.h"

namespace onestroke::nrbf {

nlohmann::json GraphJson(const Graph& graph);

}  // namespace onestroke::nrbf
