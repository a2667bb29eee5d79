// The generator of the shipped packs: designed-looking figures, checked and solved, ordered by difficulty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace onestroke {

// One file to write, relative to the packs folder.
struct GeneratedFile {
  std::string path;  // "<pack folder>/<file>" or "groups.json"
  std::string text;
};

// Everything under content/packs/: the same seed gives byte-identical files.
std::vector<GeneratedFile> GenerateContentPacks(uint64_t seed);

// Writes the files under `packsDir`, first removing the stale files of every pack folder it rewrites.
// Returns an error text, empty on success.
std::string WriteGeneratedFiles(const std::filesystem::path& packsDir, const std::vector<GeneratedFile>& files);

}  // namespace onestroke
