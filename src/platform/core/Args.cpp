/*
 * Takes flags and options out of a list of words, each call removing what it matches and keeping
 * the rest in order. The remaining words are the positional ones, so they and OptionProblem are
 * only meaningful once the caller has asked for every option it knows. A missing value is
 * remembered across calls and reported at the end.
 */
#include "platform/core/Args.h"

#include <algorithm>

namespace onestroke {

Args::Args(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) _words.emplace_back(argv[i]);
}

bool Args::Flag(const std::string& name) {
  const auto kept = std::remove(_words.begin(), _words.end(), "--" + name);
  const bool found = kept != _words.end();
  _words.erase(kept, _words.end());
  return found;
}

bool Args::HelpAsked() const {
  return std::any_of(_words.begin(), _words.end(), [](const std::string& w) { return w == "--help" || w == "-h"; });
}

std::optional<std::string> Args::Option(const std::string& name) {
  std::vector<std::string> values = Values(name);
  if (values.empty()) return std::nullopt;
  return std::move(values.back());
}

std::vector<std::string> Args::Values(const std::string& name) {
  const std::string flag = "--" + name;
  std::vector<std::string> values;
  std::vector<std::string> kept;
  for (size_t i = 0; i < _words.size(); ++i) {
    const std::string& word = _words[i];
    if (word == flag) {
      // Only two dashes rule a word out as a value: "--x -5" gives "-5".
      if (i + 1 < _words.size() && _words[i + 1].rfind("--", 0) != 0) {
        values.push_back(_words[++i]);
      } else if (!_valueMissing) {
        // First in the order of the calls, which need not be that of the command line.
        _valueMissing = flag;
      }
    } else if (word.rfind(flag + "=", 0) == 0) {
      values.push_back(word.substr(flag.size() + 1));
    } else {
      kept.push_back(word);
    }
  }
  _words = std::move(kept);
  return values;
}

std::optional<std::string> Args::ValueProblem() const {
  if (_valueMissing) return *_valueMissing + " needs a value";
  return std::nullopt;
}

std::optional<std::string> Args::OptionProblem() const {
  if (_valueMissing) return ValueProblem();
  // A bare "--" and words with a single dash pass as positional.
  for (const auto& word : _words)
    if (word.size() > 2 && word.rfind("--", 0) == 0) return "unknown option " + word;
  return std::nullopt;
}

}  // namespace onestroke
