// `levels info`, `levels validate` and `levels solve`: reading, checking and solving level files.
#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "LevelsCommands.h"
#include "platform/core/Files.h"
#include "puzzle/level/ContentPacks.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/LevelSolver.h"
#include "puzzle/level/LevelValidator.h"

namespace onestroke::tool {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Null means the reason is already on stderr, so callers only skip the file and raise their exit
// code. The level gets the file name without folder and extension as its third argument:
// "packs/x/12.txt" is read as "12".
std::shared_ptr<LevelData> ReadLevelOrReport(const fs::path& file, const std::string& packId) {
  const auto text = ReadFile(file, kMaxContentFileBytes);
  if (!text) {
    std::fprintf(stderr, "%s: cannot be read\n", file.string().c_str());
    return nullptr;
  }
  auto result = ReadLevelText(*text, packId, file.stem().string());
  if (!result.level) std::fprintf(stderr, "%s: %s\n", file.string().c_str(), result.error.c_str());
  return result.level;
}

// The JSON type here is ordered_json, so the keys come out in the order they are written below,
// not sorted by name.
Json LevelToJson(const LevelData& level) {
  Json edges = Json::array();
  for (const auto& e : level.edges)
    edges.push_back({{"id", e.id}, {"from", e.start}, {"to", e.end}, {"lock", e.isLock}, {"repeat", e.repeat}});
  Json vertices = Json::array();
  for (const auto& v : level.vertices) vertices.push_back({{"id", v.id}, {"x", v.x}, {"y", v.y}});
  Json hints = Json::array();
  // The hint segments follow from the number of edges alone; each pair becomes a two-element
  // array.
  for (const auto& [first, last] : HintSegmentsOf(static_cast<int>(level.edges.size()))) hints.push_back({first, last});
  return {{"id", level.id},
          {"graph", {{"height", level.graph.height}, {"width", level.graph.width},
                     {"centerX", level.graph.centerX}, {"centerY", level.graph.centerY}}},
          {"edges", std::move(edges)},
          {"vertices", std::move(vertices)},
          {"hints", std::move(hints)}};
}

// Turns the solver's edge steps into the dots the stroke visits, so n steps give n + 1 dots. A
// forward step over edge 1-2 and then a backward step over edge 3-2 gives [1, 2, 3]. The result
// must come from this same level, because its edge indexes are used on level.edges without a
// check.
Json SolveToJson(const fs::path& file, const LevelData& level, const SolveResult& result) {
  Json stroke = Json::array();
  for (size_t i = 0; i < result.solution.size(); ++i) {
    const auto& step = result.solution[i];
    const auto& edge = level.edges[static_cast<size_t>(step.edgeIndex)];
    // Only the first step adds the dot it leaves from; for later steps that dot is the arrival of
    // the step before. An empty solution leaves the array empty.
    if (i == 0) stroke.push_back(step.forward ? edge.start : edge.end);
    stroke.push_back(step.forward ? edge.end : edge.start);
  }
  return {{"file", file.string()},   {"id", level.id},
              {"solvable", result.solvable}, {"startDots", result.startDots},
              {"solution", std::move(stroke)}, {"deadEnds", result.deadEnds},
              {"difficulty", result.difficulty}, {"edges", level.edges.size()},
              {"statesSearched", result.statesSearched}};
}

// Prints one value as is, several as a JSON array with one element per line.
void PrintJsonList(const std::vector<Json>& items, bool single) {
  // The caller decides on `single` from what was asked for, not only from what was readable, so a
  // script that names several files can count on an array.
  if (single && !items.empty()) {
    std::cout << items.front().dump(2) << "\n";
    return;
  }
  std::cout << "[\n";
  // The comma follows each element but the last; with no items the two brackets still form a valid
  // empty array.
  for (size_t i = 0; i < items.size(); ++i) std::cout << "  " << items[i].dump() << (i + 1 < items.size() ? ",\n" : "\n");
  std::cout << "]\n";
}

}  // namespace

std::vector<PackLevelFile> LevelFilesUnder(const fs::path& path, bool& unreadable) {
  // Appends one pack's files to `out`. A pack that cannot be read adds nothing and only sets the
  // flag, so the packs after it are still listed. The flag is never cleared here: callers start it
  // as false and may share it over several calls.
  const auto packFiles = [&](const fs::path& folder, std::vector<PackLevelFile>& out) {
    const auto read = ReadPackFolder(folder);
    if (!read.pack) {
      std::fprintf(stderr, "%s\n", read.error.c_str());
      unreadable = true;
      return;
    }
    for (const auto& asset : read.pack->txtLevelAssets) out.push_back({asset.path, read.pack->GetId()});
  };
  std::vector<PackLevelFile> files;
  fs::path packsDir;
  // Tried from the outermost folder inwards: a content folder holding "packs", the packs folder
  // itself, a single pack, and at last a plain file.
  if (fs::exists(path / "packs" / kPackGroupsFile)) packsDir = path / "packs";
  else if (fs::exists(path / kPackGroupsFile)) packsDir = path;
  if (!packsDir.empty()) {
    const auto groups = ReadPackGroups(packsDir);
    if (!groups.error.empty()) {
      // An error in the group file does not end the walk; the groups that were read are still
      // listed below.
      std::fprintf(stderr, "%s: %s\n", (packsDir / kPackGroupsFile).string().c_str(), groups.error.c_str());
      unreadable = true;
    }
    // Pack order is normal, then daily, then the one tutorial folder, which may be unset.
    for (const auto* list : {&groups.normal, &groups.daily})
      for (const auto& folder : *list) packFiles(folder, files);
    if (!groups.tutorial.empty()) packFiles(groups.tutorial, files);
  } else if (fs::exists(path / kPackFile)) {
    packFiles(path, files);
  } else {
    // Whatever matches none of the layouts is passed on as a file, even if it does not exist; the
    // failure then shows when the level is read.
    files.push_back({path, "test"});
  }
  return files;
}

int LevelsInfo(Args& args) {
  const auto& command = LevelsCommand("info");
  const std::string packId = args.Option("pack").value_or("test");
  if (auto problem = args.OptionProblem()) return UsageError(command, *problem);
  if (args.Positional().empty()) return UsageError(command, "no level file given");
  std::vector<Json> items;
  bool bad = false;
  for (const auto& file : args.Positional()) {
    const auto level = ReadLevelOrReport(file, packId);
    if (level) items.push_back(LevelToJson(*level)); else bad = true;
  }
  // Two files of which one is unreadable still print an array, with one element. If none could be
  // read, stdout stays empty and only stderr and the exit code tell.
  if (!items.empty()) PrintJsonList(items, items.size() == 1 && args.Positional().size() == 1);
  return bad ? kFinding : kOk;
}

int LevelsValidate(Args& args) {
  const auto& command = LevelsCommand("validate");
  const bool asJson = args.Flag("json");
  if (auto problem = args.OptionProblem()) return UsageError(command, *problem);
  if (args.Positional().empty()) return UsageError(command, "no path given");
  // Findings of all paths are gathered first, so the JSON form is one array however many paths
  // were given.
  std::vector<Finding> findings;
  for (const auto& path : args.Positional()) {
    auto found = ValidatePath(path);
    findings.insert(findings.end(), found.begin(), found.end());
  }
  if (asJson) {
    Json list = Json::array();
    for (const auto& f : findings) list.push_back({{"file", f.file}, {"problem", f.problem}});
    std::cout << list.dump(2) << "\n";
  } else {
    for (const auto& f : findings) std::cout << f.Text() << "\n";
  }
  // The count goes to stderr to keep stdout parseable as JSON.
  std::fprintf(stderr, "%zu problem(s)\n", findings.size());
  return findings.empty() ? kOk : kFinding;
}

int LevelsSolve(Args& args) {
  const auto& command = LevelsCommand("solve");
  if (auto problem = args.OptionProblem()) return UsageError(command, *problem);
  if (args.Positional().empty()) return UsageError(command, "no level file given");
  std::vector<PackLevelFile> files;
  bool bad = false;
  for (const auto& path : args.Positional()) {
    // `bad` doubles as the unreadable flag, so a broken pack leads to the finding exit code even
    // if every listed level solves.
    auto under = LevelFilesUnder(path, bad);
    files.insert(files.end(), under.begin(), under.end());
  }
  std::vector<Json> items;
  for (const auto& [file, packId] : files) {
    const auto level = ReadLevelOrReport(file, packId);
    if (!level) {
      bad = true;
      continue;
    }
    const auto result = SolveLevel(*level);
    // An unsolvable level still gets its entry, with "solvable" false; it only changes the exit
    // code.
    if (!result.solvable) bad = true;
    items.push_back(SolveToJson(file, *level, result));
  }
  // A pack folder with one level prints a plain object. One path with two levels, one of them
  // unreadable, prints an array, and so does a broken pack given next to one good file.
  PrintJsonList(items, items.size() == 1 && files.size() == 1 && args.Positional().size() == 1);
  return bad ? kFinding : kOk;
}

}  // namespace onestroke::tool
