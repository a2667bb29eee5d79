// The command line of the game and of onestroke-tool: flags ("--name") and valued options
// ("--name VALUE" or "--name=VALUE") taken out by name; the words left over stay in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace onestroke {

class Args {
 public:
  explicit Args(std::vector<std::string> words) : _words(std::move(words)) {}
  // The words after the program's name.
  Args(int argc, const char* const* argv);

  bool Flag(const std::string& name);  // "--name" given; removes every copy
  bool HelpAsked() const;              // "--help" or "-h" anywhere
  // The value of "--name V" or "--name=V" and removes it; given more than once, the last value.
  // "--name" last or followed by another option is a missing value (see ValueProblem), not a word.
  std::optional<std::string> Option(const std::string& name);
  // Every value of an option that may be given several times, in order; removes them.
  std::vector<std::string> Values(const std::string& name);
  // The words not taken as options so far.
  const std::vector<std::string>& Positional() const { return _words; }
  // "--x needs a value" for the first option taken without its value, if any.
  std::optional<std::string> ValueProblem() const;
  // Once every option is taken: a missing value, else the first word left that looks like an option
  // ("unknown option --x"), if any.
  std::optional<std::string> OptionProblem() const;

 private:
  std::vector<std::string> _words;
  std::optional<std::string> _valueMissing;  // the first option given without its value
};

}  // namespace onestroke
