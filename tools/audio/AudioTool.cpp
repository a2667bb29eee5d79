// The audio group: `generate` renders every sound recipe to a WAV file.
#include "audio/AudioTool.h"

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "Tool.h"
#include "platform/audio/Wav.h"
#include "platform/core/Files.h"
#include "widgets/sound/SoundRecipes.h"

namespace onestroke::tool {

namespace {

// Handles the audio group's single command: each sound recipe is rendered in memory, encoded as
// WAV bytes and written under the output folder, and a JSON summary of the files goes to stdout
// once all are written. The command record needs the handler and the handler needs the record for
// its usage errors, so the handler is declared first.
int Generate(Args& args);

const Command kGenerate = {
    "generate", "render the game's sounds and music into content/audio/",
    "onestroke-tool audio generate [--out DIR]\n"
    "  Renders every sound of the game with the built-in synthesiser and writes DIR/<name>.wav\n"
    "  (16-bit mono). DIR defaults to the content folder's audio/.",
    Generate};

int Generate(Args& args) {
  const auto out = args.Option("out");
  if (const auto problem = args.OptionProblem()) return UsageError(kGenerate, *problem);
  if (!args.Positional().empty()) return UsageError(kGenerate, "unexpected argument " + args.Positional()[0]);
  const std::filesystem::path dir = out ? std::filesystem::path(*out) : AppPaths::ContentDir() / "audio";
  // The result in ec is not looked at: a folder that could not be made shows up as a failed write
  // below.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  nlohmann::json sounds = nlohmann::json::array();
  for (const auto& recipe : sounds::GameSoundRecipes()) {
    const synth::Buffer buffer = recipe.render();
    const std::string bytes = EncodeWav(buffer.samples, buffer.sampleRate);
    const auto path = dir / (recipe.name + ".wav");
    // The first failed write ends the run without the summary; sounds written before it stay in
    // the folder.
    if (const std::string error = WriteFileAtomic(path, bytes); !error.empty()) {
      std::fprintf(stderr, "cannot write %s: %s\n", path.string().c_str(), error.c_str());
      return kFinding;
    }
    sounds.push_back({{"file", path.string()},
                      {"seconds", buffer.Seconds()},
                      {"sampleRate", buffer.sampleRate},
                      {"bytes", bytes.size()}});
  }
  std::printf("%s\n", nlohmann::json{{"out", dir.string()}, {"sounds", sounds}}.dump(2).c_str());
  return kOk;
}

}  // namespace

int RunAudio(std::vector<std::string> words) { return Dispatch("audio", {kGenerate}, std::move(words)); }

}  // namespace onestroke::tool
