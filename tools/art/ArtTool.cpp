// onestroke-tool art: draws the game's pictures into content/ and previews them on one sheet.
#include "art/ArtTool.h"

#include <cstdio>
#include <filesystem>

#include "Tool.h"
#include "art/ContactSheet.h"
#include "devtools/art/ArtSet.h"
#include "platform/core/Files.h"
#include "platform/sdl/SdlPng.h"

namespace onestroke::tool {
namespace {

namespace fs = std::filesystem;

// Draws the game's pictures from a seed and saves them, either as separate files with two
// manifests or together on one preview sheet. Dispatch picks the command; both take their options
// first, refuse leftovers, and call GenerateArt only once the arguments are accepted. Errors go to
// stderr, and a JSON report goes to stdout after success. The functions are declared ahead because
// each Command holds a pointer to its function, which in turn uses that Command for usage errors.
int Generate(Args& args);
int Sheet(Args& args);

const Command kGenerate = {
    "generate", "draw every picture and write the art manifests",
    "onestroke-tool art generate [--out DIR] [--seed N]\n"
    "  Writes the PNG pictures, art.json and themes/themes.json under DIR (default: the content folder).\n"
    "  The same seed always gives byte-identical pictures.",
    Generate};

const Command kSheet = {
    "sheet", "draw every picture onto one preview image",
    "onestroke-tool art sheet FILE [--seed N]\n"
    "  Writes a contact sheet PNG: every picture, tinted as the game shows it, on light and dark grounds.",
    Sheet};

// An empty result means the usage error is already printed, so the caller just returns kUsage. A
// "--seed" without its value yields the default seed here, and the caller's OptionProblem check
// then stops the command.
std::optional<uint64_t> SeedOption(Args& args, const Command& command) {
  const auto text = args.Option("seed");
  if (!text) return art::kDefaultArtSeed;
  if (const auto seed = ParseWholeNumber(*text)) return seed;
  UsageError(command, "--seed needs a whole number, got '" + *text + "'");
  return std::nullopt;
}

int Generate(Args& args) {
  const fs::path out = args.Option("out").value_or(AppPaths::ContentDir().string());
  const auto seed = SeedOption(args, kGenerate);
  if (!seed) return kUsage;
  // Comes before the Positional check, so that a mistyped option is reported as such, not as an
  // unexpected argument.
  if (auto problem = args.OptionProblem()) return UsageError(kGenerate, *problem);
  if (!args.Positional().empty()) return UsageError(kGenerate, "unexpected argument " + args.Positional()[0]);

  const art::ArtSet set = art::GenerateArt(*seed);
  for (const art::ArtPicture& picture : set.pictures) {
    // The first failure ends the run; pictures saved before it stay on disk, and the manifests are
    // not touched.
    const std::string error = sdl::SavePng(picture.image, out / picture.file);
    if (!error.empty()) {
      std::fprintf(stderr, "cannot write %s: %s\n", (out / picture.file).c_str(), error.c_str());
      return kFinding;
    }
  }
  const std::pair<fs::path, nlohmann::json> manifests[] = {{out / "art.json", art::ArtManifest(set)},
                                                           {out / "themes" / "themes.json", art::ThemesManifest(set)}};
  for (const auto& [path, json] : manifests) {
    // If the second write fails, the new art.json is already in place.
    const std::string error = WriteFileAtomic(path, json.dump(2) + "\n");
    if (!error.empty()) {
      std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
      return kFinding;
    }
  }
  const nlohmann::json report = {{"out", out.string()},
                                 {"pictures", set.pictures.size()},
                                 {"manifests", {manifests[0].first.string(), manifests[1].first.string()}}};
  std::printf("%s\n", report.dump(2).c_str());
  return kOk;
}

int Sheet(Args& args) {
  const auto seed = SeedOption(args, kSheet);
  if (!seed) return kUsage;
  if (auto problem = args.OptionProblem()) return UsageError(kSheet, *problem);
  // The seed words are gone by now, so just the output path should remain.
  if (args.Positional().size() != 1) return UsageError(kSheet, "name one output file");
  const std::string error = sdl::SavePng(ContactSheet(art::GenerateArt(*seed)), args.Positional()[0]);
  if (!error.empty()) {
    std::fprintf(stderr, "cannot write %s: %s\n", args.Positional()[0].c_str(), error.c_str());
    return kFinding;
  }
  std::printf("%s\n", nlohmann::json{{"file", args.Positional()[0]}}.dump().c_str());
  return kOk;
}

}  // namespace

int RunArtGroup(std::vector<std::string> words) { return Dispatch("art", {kGenerate, kSheet}, std::move(words)); }

}  // namespace onestroke::tool
