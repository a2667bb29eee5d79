// `levels scramble` and `levels unscramble`: between plain level files and their scrambled form.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "LevelsCommands.h"
#include "platform/core/Files.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/MyDecodeData.h"

namespace onestroke::tool {
namespace {

// The new text of one file, or an error text.
struct Converted {
  std::string text;
  // Empty means success, and only then is `text` meant to be written.
  std::string error;
};

// The input has to be in the opposite form of the one asked for, so a second run over the same
// file is refused instead of scrambling it twice.
Converted Convert(const std::string& text, const std::string& key, bool scramble) {
  const bool plain = IsPlainLevelText(text);
  if (scramble) {
    if (!plain) return {{}, "already scrambled (not a JSON object)"};
    // A full parse, since a syntax error would be hard to find once the text is scrambled.
    if (!nlohmann::json::accept(TrimSpace(text))) return {{}, "not valid JSON"};
    // The newline is added after scrambling and so is not part of the scrambled data.
    return {MyDecodeData::Scramble(TrimSpace(text), key) + "\n", {}};
  }
  if (plain) return {{}, "not scrambled (already a JSON object)"};
  auto unscrambled = MyDecodeData::Unscramble(text, key);
  if (!unscrambled) return {{}, "not Base64 text"};
  // Decoding as Base64 says nothing about the key; a wrong one shows only in a result that does
  // not look like a level.
  if (!IsPlainLevelText(*unscrambled)) return {{}, "does not unscramble to a JSON object with this key"};
  return {*unscrambled + "\n", {}};
}

int Run(Args& args, const char* name, bool scramble) {
  const auto& command = LevelsCommand(name);
  const std::string key = args.Option("key").value_or(MyDecodeData::KEY_DECODE_GAME());
  const bool inPlace = args.Flag("in-place");
  if (auto problem = args.OptionProblem()) return UsageError(command, *problem);
  if (key.empty()) return UsageError(command, "the key must not be empty");
  const auto& words = args.Positional();
  // In place takes one or more files; otherwise exactly two words are needed, input and output.
  if (inPlace ? words.empty() : words.size() != 2)
    return UsageError(command, inPlace ? "no file given" : "give IN and OUT (or --in-place FILE...)");

  std::vector<std::pair<std::string, std::string>> jobs;  // (in, out)
  if (inPlace)
    for (const auto& file : words) jobs.emplace_back(file, file);
  else
    jobs.emplace_back(words[0], words[1]);
  bool bad = false;
  // A file that fails is reported and the rest still run. Each text is read and converted in
  // memory before anything is written, which is what lets `in` and `out` be the same file.
  for (const auto& [in, out] : jobs) {
    const auto text = ReadFile(in, kMaxContentFileBytes);
    if (!text) {
      std::fprintf(stderr, "%s: cannot be read\n", in.c_str());
      bad = true;
      continue;
    }
    const auto converted = Convert(*text, key, scramble);
    std::string error = converted.error;
    // Reached only after a good conversion, so a refused input leaves the output file as it was.
    if (error.empty()) error = WriteFileAtomic(out, converted.text);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: %s\n", in.c_str(), error.c_str());
      bad = true;
    }
  }
  return bad ? kFinding : kOk;
}

}  // namespace

int LevelsScramble(Args& args) { return Run(args, "scramble", true); }
int LevelsUnscramble(Args& args) { return Run(args, "unscramble", false); }

}  // namespace onestroke::tool
