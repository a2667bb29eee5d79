// Checks of level files, pack folders and the whole pack tree.
#include "puzzle/level/LevelValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/core/Files.h"
#include "puzzle/level/ContentPacks.h"
#include "puzzle/level/LevelFile.h"

namespace onestroke {
namespace {

namespace fs = std::filesystem;

// Reports content problems as text, from one parsed level up to the whole pack tree. ValidatePath
// picks the widest check that fits the path; the tree check runs the folder check for each pack,
// which runs the file check for each level file, which ends in CheckLevel with its pair and
// geometry checks. Content problems are gathered rather than stopping at the first, while a level,
// pack or group list that cannot be read gives a single finding for that item. The checks share no
// state: each returns its list and the caller appends it.
constexpr int kDailyPackCount = 12;

double Distance(const LevelVertices& a, const LevelVertices& b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

// Works in two passes, because the number of copies of a pair is known only after every edge has
// been seen. A pair entry exists only once an edge has added to it, so its sets are never empty in
// the second pass.
void CheckPairs(const LevelData& level, std::vector<std::string>& problems) {
  struct Pair {
    int copies = 0;
    std::set<int> repeats;
    std::set<std::string> directions;  // "a>b" for a one-way copy, "-" for a two-way copy
  };
  std::map<std::pair<std::string, std::string>, Pair> pairs;
  for (const auto& e : level.edges) {
    // minmax puts the smaller id first, so an edge from B to A is counted with one from A to B.
    auto& pair = pairs[std::minmax(e.start, e.end)];
    pair.copies++;
    pair.repeats.insert(e.repeat);
    // The direction is kept as listed, not sorted: one-way copies A to B and B to A give two
    // different entries and so a disagreement.
    pair.directions.insert(e.isLock ? e.start + ">" + e.end : "-");
  }
  for (const auto& [ends, pair] : pairs) {
    const std::string name = ends.first + "-" + ends.second;
    // Three copies that all carry repeat 3 pass. Copies carrying 2 and 3 fail on the set size, and
    // a single copy carrying repeat 2 fails on the count.
    if (pair.repeats.size() > 1 || *pair.repeats.begin() != pair.copies)
      problems.push_back(fmt::format("dot pair {} is listed {} times but its copies carry repeat {}", name,
                                     pair.copies, fmt::join(pair.repeats, "/")));
    if (pair.directions.size() > 1)
      problems.push_back(fmt::format("the copies of dot pair {} disagree on the one-way direction ({})", name,
                                     fmt::join(pair.directions, ", ")));
  }
}

// Looks at dot pairs, then at edges against the other dots, then at the stated extent. The extent
// comes last because it is skipped for a level without dots.
void CheckGeometry(const LevelData& level, std::vector<std::string>& problems) {
  const auto& dots = level.vertices;
  for (size_t i = 0; i < dots.size(); ++i)
    for (size_t j = i + 1; j < dots.size(); ++j)
      if (DotsTooClose(dots[i], dots[j]))
        problems.push_back(fmt::format("dots {} and {} are {:.0f} apart, closer than {:.0f}", dots[i].id, dots[j].id,
                                       Distance(dots[i], dots[j]), kMinDotDistance));
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& e : level.edges) {
    // Copies of a pair cover the same segment, so only the first listed copy is measured; its
    // one-way flag and repeat count stand for the pair below.
    if (!seen.insert(std::minmax(e.start, e.end)).second) continue;
    const auto* a = level.FindVertex(e.start);
    const auto* b = level.FindVertex(e.end);
    // Without two different end dots there is no segment to measure. An edge from a dot to itself
    // is reported by CheckLevel.
    if (!a || !b || a == b) continue;
    for (const auto& dot : dots)
      if (&dot != a && &dot != b && EdgePassesThrough(*a, *b, dot))
        problems.push_back(fmt::format("edge {}-{} passes through dot {}", e.start, e.end, dot.id));
    if ((e.isLock || e.repeat > 1) && Distance(*a, *b) < kMinMarkedEdgeLength)
      problems.push_back(fmt::format("{} edge {}-{} is {:.0f} long, shorter than {:.0f}: its {} would hide under the dots",
                                     e.isLock ? "one-way" : "repeated", e.start, e.end, Distance(*a, *b),
                                     kMinMarkedEdgeLength, e.isLock ? "arrow" : "badge"));
  }
  // minmax_element returns the end iterator for an empty range, which must not be dereferenced
  // below.
  if (dots.empty()) return;
  const auto [minX, maxX] = std::minmax_element(dots.begin(), dots.end(), [](auto& p, auto& q) { return p.x < q.x; });
  const auto [minY, maxY] = std::minmax_element(dots.begin(), dots.end(), [](auto& p, auto& q) { return p.y < q.y; });
  // Widened before subtracting: dots at -2000000000 and 2000000000 span 4000000000, which does not
  // fit 32 bits.
  const int64_t width = int64_t{maxX->x} - minX->x, height = int64_t{maxY->y} - minY->y;
  if (level.graph.width != width || level.graph.height != height)
    problems.push_back(fmt::format("\"hinh\" is {}x{} (width x height) but the dots span {}x{}", level.graph.width,
                                   level.graph.height, width, height));
}

}  // namespace

// The limit itself is allowed: dots exactly 110 apart are not too close.
bool DotsTooClose(const LevelVertices& a, const LevelVertices& b) { return Distance(a, b) < kMinDotDistance; }

// Projects the dot onto the line through a and b and measures how far it is from that foot. With a
// (0,0), b (200,0) and dot (100,30), t is 20000 / 40000 = 0.5, the foot is (100,0) and the
// distance 30 is below 0.31 * 130 = 40.3, so the result is true; a dot at (100,50) gives false.
bool EdgePassesThrough(const LevelVertices& a, const LevelVertices& b, const LevelVertices& dot) {
  // In doubles throughout: differences of 32-bit coordinates need not fit 32 bits.
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // Ends at the same position would make the division below a division by zero.
  if (lengthSquared == 0) return false;
  const double t = ((static_cast<double>(dot.x) - a.x) * dx + (static_cast<double>(dot.y) - a.y) * dy) / lengthSquared;
  // A foot at or beyond an end is not inside the edge. A dot that crowds an end dot is left to
  // DotsTooClose.
  if (t <= 0 || t >= 1) return false;
  const double px = a.x + t * dx - dot.x, py = a.y + t * dy - dot.y;
  return std::hypot(px, py) < kDotOnEdgeDistance;
}

std::vector<std::string> CheckLevel(const LevelData& level) {
  std::vector<std::string> problems;
  if (level.edges.empty()) problems.push_back("the level has no edges");
  std::set<std::string> ids;
  for (const auto& v : level.vertices)
    if (!ids.insert(v.id).second) problems.push_back("dot id \"" + v.id + "\" is used twice");
  for (size_t i = 0; i < level.edges.size(); ++i) {
    const auto& e = level.edges[i];
    if (e.start == e.end) problems.push_back(fmt::format("edge {} joins dot {} to itself", e.id, e.start));
    if (e.repeat < 1) problems.push_back(fmt::format("edge {} has repeat {}", e.id, e.repeat));
    // Hints and auto-play in GameView walk the edges in file order, so each edge has to start
    // where the one before it ended: a-b, b-c passes, while a-b, c-d is reported at the second
    // edge.
    if (i > 0 && level.edges[i - 1].end != e.start)
      problems.push_back(fmt::format("edge {} starts at {} but the previous edge ends at {}: the file order is not "
                                     "one stroke", e.id, e.start, level.edges[i - 1].end));
  }
  CheckPairs(level, problems);
  CheckGeometry(level, problems);
  return problems;
}

// CheckLevel needs a parsed level, so a read or parse failure is returned alone; otherwise each
// problem becomes a finding under the same path.
std::vector<Finding> ValidateLevelFile(const fs::path& file) {
  const auto text = ReadFile(file, kMaxContentFileBytes);
  if (!text) return {{file.string(), "cannot be read"}};
  const auto result = ReadLevelText(*text, "test", file.stem().string());
  if (!result.level) return {{file.string(), result.error}};
  std::vector<Finding> findings;
  for (auto& problem : CheckLevel(*result.level)) findings.push_back({file.string(), std::move(problem)});
  return findings;
}

std::vector<Finding> ValidatePackFolder(const fs::path& folder) {
  const auto read = ReadPackFolder(folder);
  if (!read.pack) return {{folder.string(), read.error}};
  const auto& pack = *read.pack;
  std::vector<Finding> findings;
  const std::string listFile = (folder / kLevelListFile).string();
  if (pack.originalId.empty()) findings.push_back({(folder / kPackFile).string(), "the pack has no \"originalId\""});
  if (!pack.packName.GetText(Language::English))
    findings.push_back({(folder / kPackFile).string(), "the pack has no display name"});

  // The level list and the level files are matched by position, entry i against file i, so one
  // missing entry also shifts all comparisons after it.
  const auto& list = pack.AllLevelsInfo();
  const auto& files = pack.txtLevelAssets;
  if (list.size() != files.size())
    findings.push_back({listFile, fmt::format("the level list has {} entries but the pack has {} level files",
                                              list.size(), files.size())});
  std::set<std::string> listed;
  for (const auto& info : list)
    if (!listed.insert(info.id).second) findings.push_back({listFile, "level id \"" + info.id + "\" is listed twice"});
  // Gathers the paths that belong to the pack for the sweep at the end. The sweep compares whole
  // paths, and the directory iterator yields paths that begin with `folder`, so these two are
  // built from it as well.
  std::set<fs::path> known = {folder / kPackFile, folder / kLevelListFile};
  for (const auto& thumbnail : pack.snapshotLevels) known.insert(thumbnail);
  const std::string packId = pack.GetId(Language::English);
  for (size_t i = 0; i < files.size(); ++i) {
    known.insert(files[i].path);
    // For a pack id "p" and a file named "3" the list has to say "p_3".
    const std::string expected = packId + "_" + files[i].name;
    // Files past the end of the list have no entry to compare; the differing counts were reported
    // above.
    if (i < list.size() && list[i].id != expected)
      findings.push_back({listFile, fmt::format("entry {} is \"{}\" but level file {} gives the id \"{}\"", i + 1,
                                                list[i].id, files[i].path.filename().string(), expected)});
    auto fileFindings = ValidateLevelFile(files[i].path);
    findings.insert(findings.end(), fileFindings.begin(), fileFindings.end());
  }
  // With the error code, a folder that cannot be opened gives an empty iteration here instead of
  // an exception. Subfolders are passed over.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file() && !known.count(entry.path()))
      findings.push_back({entry.path().string(), "not a level file of the pack (missing from pack.json)"});
  return findings;
}

// Checks each pack by itself first, then what can only be seen across packs: level ids used by two
// of them, and the extra rules for the tutorial level.
std::vector<Finding> ValidatePackTree(const fs::path& packsDir) {
  const auto groups = ReadPackGroups(packsDir);
  const std::string groupsFile = (packsDir / kPackGroupsFile).string();
  if (!groups.error.empty()) return {{groupsFile, groups.error}};
  std::vector<Finding> findings;
  if (groups.daily.size() != kDailyPackCount)
    findings.push_back({groupsFile, fmt::format("{} daily packs instead of one per month", groups.daily.size())});
  std::vector<fs::path> folders = groups.normal;
  folders.insert(folders.end(), groups.daily.begin(), groups.daily.end());
  folders.push_back(groups.tutorial);
  std::map<std::string, std::string> packOfLevel;
  for (const auto& folder : folders) {
    auto packFindings = ValidatePackFolder(folder);
    findings.insert(findings.end(), packFindings.begin(), packFindings.end());
    // Read again because ValidatePackFolder returns only findings. A folder that fails here was
    // already reported by that call.
    const auto read = ReadPackFolder(folder);
    if (!read.pack) continue;
    for (const auto& info : read.pack->AllLevelsInfo()) {
      // emplace keeps the first folder that used an id, so the finding is put on the later one and
      // names the earlier. A repeat inside one folder is skipped here, as ValidatePackFolder
      // reports it.
      const auto [it, added] = packOfLevel.emplace(info.id, folder.filename().string());
      if (!added && it->second != folder.filename().string())
        findings.push_back({(folder / kLevelListFile).string(),
                            "level id \"" + info.id + "\" is also used by pack folder " + it->second});
    }
  }
  if (const auto tutorial = ReadPackFolder(groups.tutorial); tutorial.pack) {
    const auto level = tutorial.pack->GetLevelData(0);
    if (!level) {
      findings.push_back({groups.tutorial.string(), "the tutorial pack has no readable first level"});
    } else {
      // Only the first level of the tutorial pack is held to this rule, and one finding is enough
      // for it, hence the break.
      for (const auto& e : level->edges)
        if (e.repeat > 1 || e.isLock) {
          findings.push_back({groups.tutorial.string(), "the tutorial level must list each dot pair once, "
                                                             "without one-way edges"});
          break;
        }
    }
  }
  return findings;
}

// Tests from the widest kind to the narrowest. A packs subfolder without the groups file does not
// count as a tree, and the path itself is then tried as the other kinds.
std::vector<Finding> ValidatePath(const fs::path& path) {
  if (fs::is_directory(path / "packs") && fs::exists(path / "packs" / kPackGroupsFile))
    return ValidatePackTree(path / "packs");
  if (fs::exists(path / kPackGroupsFile)) return ValidatePackTree(path);
  if (fs::exists(path / kPackFile)) return ValidatePackFolder(path);
  if (fs::is_regular_file(path)) return ValidateLevelFile(path);
  return {{path.string(), "neither a level file, a pack folder nor a packs folder"}};
}

}  // namespace onestroke
