// Shared plumbing of the onestroke-tool subcommands: arguments, exit codes, help text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace onestroke::tool {

// Exit codes every subcommand uses.
inline constexpr int kOk = 0;        // success
inline constexpr int kFinding = 1;   // ran fine and found a problem (invalid level, unsolvable, ...)
inline constexpr int kUsage = 2;     // bad usage

// Command-line words after the group and subcommand names, with "--name value" / "--name=value" options.
class Args {
 public:
  explicit Args(std::vector<std::string> words) : _words(std::move(words)) {}

  bool Flag(const std::string& name);                          // "--name"; removes it
  bool HelpAsked() const;                                      // "--help" or "-h" anywhere
  std::optional<std::string> Option(const std::string& name);  // "--name V" or "--name=V"; removes it
  // The words left once options are taken.
  const std::vector<std::string>& Positional() const { return _words; }
  // Once every option is taken: what is wrong with them ("--x needs a value", "unknown option --x"), if anything.
  std::optional<std::string> OptionProblem() const;

 private:
  std::vector<std::string> _words;
  std::optional<std::string> _valueMissing;  // the first option given without its value
};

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
