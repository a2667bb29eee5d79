// onestroke-tool: the command-line tools for level designers and support.
#include <cstdio>
#include <optional>
#include <string>

#include "BuildSettings.h"
#include "Groups.h"
#include "Tool.h"
#include "platform/core/Args.h"
#include "platform/core/Files.h"

int main(int argc, char** argv) {
  using namespace onestroke;
  Args args(argc, argv);
  AppPaths::ApplyCommandLine(args);
  // Taken here but reported only further down, so that --help and --version still answer when a
  // path option is wrong.
  const std::optional<std::string> pathProblem = args.ValueProblem();
  const std::vector<std::string>& words = args.Positional();
  const auto& groups = tool::AllGroups();
  auto listGroups = [&](std::FILE* out) {
    std::fprintf(out, "onestroke-tool GROUP COMMAND [ARGS]   (--help after any command for its usage; --version)\n\nGroups:\n");
    for (const auto& g : groups) std::fprintf(out, "  %-12s %s\n", g.name, g.summary);
  };
  // Without any words the list is an error and goes to stderr; when asked for with --help it goes
  // to stdout with a success code.
  if (words.empty()) {
    listGroups(stderr);
    return tool::kUsage;
  }
  if (words[0] == "--help" || words[0] == "-h") {
    listGroups(stdout);
    return tool::kOk;
  }
  if (words[0] == "--version") {
    std::printf("onestroke-tool %s\n", build::kVersion);
    return tool::kOk;
  }
  if (pathProblem) {
    std::fprintf(stderr, "usage error: %s\n", pathProblem->c_str());
    listGroups(stderr);
    return tool::kUsage;
  }
  // The group gets the words after its own name: "levels info a.txt" hands on "info" and "a.txt".
  // Its return value becomes the exit code of the process.
  for (const auto& group : groups)
    if (words[0] == group.name) return group.run({words.begin() + 1, words.end()});
  std::fprintf(stderr, "unknown group '%s'\n", words[0].c_str());
  listGroups(stderr);
  return tool::kUsage;
}
