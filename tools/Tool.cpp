// Shared plumbing of the onestroke-tool subcommands.
#include "Tool.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace onestroke::tool {

// Turns the words of a subcommand into checked values and runs the command they name. Dispatch
// matches the first word against the command names, answers --help itself and otherwise returns
// what the command's run function returns. The parsers give nullopt for bad text, which leaves the
// wording of the message to the caller, who can pass it to UsageError.
std::optional<uint64_t> ParseWholeNumber(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  try {
    return std::stoull(text);
  } catch (const std::out_of_range&) {
    // Digits alone can still be too large: 18446744073709551616 is one past the 64-bit limit and
    // ends here.
    return std::nullopt;
  }
}

std::optional<PictureSize> ParsePictureSize(const std::string& text) {
  // Digits only on each side of the x: no sign, no spaces.
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  // The split is at the first x, so "64x64x64" leaves "64x64" as the height, which is refused for
  // not being all digits.
  const auto width = ParseWholeNumber(text.substr(0, x)), height = ParseWholeNumber(text.substr(x + 1));
  const auto fits = [](const std::optional<uint64_t>& side) { return side && *side >= 16 && *side <= 8192; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return PictureSize{static_cast<int>(*width), static_cast<int>(*height)};
}

int UsageError(const Command& command, const std::string& message) {
  std::fprintf(stderr, "usage error: %s\n%s\n", message.c_str(), command.usage);
  return kUsage;
}

int Dispatch(const char* group, const std::vector<Command>& commands, std::vector<std::string> words) {
  auto listCommands = [&](std::FILE* out) {
    std::fprintf(out, "onestroke-tool %s COMMAND [ARGS]\n\nCommands:\n", group);
    for (const auto& c : commands) std::fprintf(out, "  %-12s %s\n", c.name, c.summary);
  };
  if (words.empty() || words[0] == "--help" || words[0] == "-h") {
    // Asking for help is a success on stdout; giving no command is a usage error on stderr.
    listCommands(words.empty() ? stderr : stdout);
    return words.empty() ? kUsage : kOk;
  }
  for (const auto& command : commands) {
    if (words[0] != command.name) continue;
    Args args(std::vector<std::string>(words.begin() + 1, words.end()));
    if (args.HelpAsked()) {
      std::printf("%s\n", command.usage);
      return kOk;
    }
    return command.run(args);
  }
  std::fprintf(stderr, "unknown command '%s'\n", words[0].c_str());
  listCommands(stderr);
  return kUsage;
}

}  // namespace onestroke::tool
