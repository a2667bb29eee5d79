// Checks of level files, pack folders and the whole pack tree, as the level tool and CI run them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/level/LevelData.h"

namespace onestroke {

inline constexpr double kLevelUnitsPerBoardUnit = 130.0;
inline constexpr double kTouchRadiusBoardUnits = 0.31;
// A dot is about 73 level units wide: closer dots than this leave less than half a dot between them,
// which is hard to read and to touch.
inline constexpr double kMinDotDistance = 110;
// A one-way or repeated edge carries an arrow or a badge in its middle; shorter edges hide it under their
// dots.
inline constexpr double kMinMarkedEdgeLength = 130;
// A dot nearer than this to the inside of an edge it does not end lies on that edge.
inline constexpr double kDotOnEdgeDistance = kTouchRadiusBoardUnits * kLevelUnitsPerBoardUnit;

bool DotsTooClose(const LevelVertices& a, const LevelVertices& b);
// True when `dot` lies on the segment from `a` to `b` (away from its two ends).
bool EdgePassesThrough(const LevelVertices& a, const LevelVertices& b, const LevelVertices& dot);

// Problems of a parsed level (each a sentence), empty when it is sound: unique dot ids, edges between two
// different dots, one continuous stroke in file order, repeat counts and one-way directions that agree
// over the copies of a dot pair, dots far enough apart, one-way and repeated edges long enough for their
// arrow or badge, no edge through a third dot, "hinh" = extent.
std::vector<std::string> CheckLevel(const LevelData& level);

// One finding: the file (or folder) and what is wrong with it.
struct Finding {
  std::string file;
  std::string problem;
  std::string Text() const { return file + ": " + problem; }
};

// A level file alone (read errors, then CheckLevel).
std::vector<Finding> ValidateLevelFile(const std::filesystem::path& file);
// A pack folder: pack.json, every level file, and the level list against the files one for one.
std::vector<Finding> ValidatePackFolder(const std::filesystem::path& folder);
// A packs folder holding groups.json: every pack of the groups, twelve daily packs, a tutorial level
// that lists each dot pair once, and level ids unique over all packs.
std::vector<Finding> ValidatePackTree(const std::filesystem::path& packsDir);
// Any of the above, chosen by what `path` is (a content folder holding packs/ counts as the tree).
std::vector<Finding> ValidatePath(const std::filesystem::path& path);

}  // namespace onestroke
