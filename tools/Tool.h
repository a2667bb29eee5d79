// Shared plumbing of the onestroke-tool subcommands: arguments, exit codes, help text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Args.h"

namespace onestroke::tool {

// Exit codes every subcommand uses.
inline constexpr int kOk = 0;        // success
inline constexpr int kFinding = 1;   // ran fine and found a problem (invalid level, unsolvable, ...)
inline constexpr int kUsage = 2;     // bad usage

// A subcommand: its name, a one-line summary, its usage text and the function that runs it.
struct Command {
  const char* name;
  const char* summary;
  const char* usage;  // printed for --help and after a usage error
  int (*run)(Args& args);
};

// Runs one of `commands` from `words` (the first word names it); handles --help and unknown names.
int Dispatch(const char* group, const std::vector<Command>& commands, std::vector<std::string> words);
// A number written with digits only (no sign, no spaces) that fits 64 bits, as seeds are given.
std::optional<uint64_t> ParseWholeNumber(const std::string& text);
// A picture size written WIDTHxHEIGHT, each side 16 to 8192 pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
};
std::optional<PictureSize> ParsePictureSize(const std::string& text);
// Prints "usage error: <message>" and the usage text; returns kUsage.
int UsageError(const Command& command, const std::string& message);

}  // namespace onestroke::tool
