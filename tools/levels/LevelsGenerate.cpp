// `levels generate`: writes the shipped packs from a seed.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "LevelsCommands.h"
#include "puzzle/level/LevelGenerator.h"

namespace onestroke::tool {

// Checks the options, builds all pack files in memory from the seed, then writes them under the
// output folder and prints their count as one line of JSON. Nothing is generated or written until
// every argument has passed.
int LevelsGenerate(Args& args) {
  const auto& command = LevelsCommand("generate");
  const auto out = args.Option("out");
  const std::string seedText = args.Option("seed").value_or("1");
  if (auto problem = args.OptionProblem()) return UsageError(command, *problem);
  if (!out) return UsageError(command, "--out DIR is required");
  if (!args.Positional().empty()) return UsageError(command, "unexpected argument " + args.Positional().front());
  const auto seed = ParseWholeNumber(seedText);
  if (!seed) return UsageError(command, "--seed must be a whole number");
  const auto files = GenerateContentPacks(*seed);
  // An empty text means success; otherwise it is the problem to print.
  if (auto error = WriteGeneratedFiles(*out, files); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kFinding;
  }
  std::printf("%s\n", nlohmann::json{{"files", files.size()}, {"out", *out}}.dump().c_str());
  return kOk;
}

}  // namespace onestroke::tool
