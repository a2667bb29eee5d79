// The text set checks.
#include "widgets/localization/TextSetCheck.h"

#include <algorithm>
#include <fmt/format.h>
#include <regex>
#include <set>

#include "platform/core/Log.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {
namespace {

// Loads each text set file of a folder through a TextLocalizeStore and gathers what is wrong as
// report lines. The loader's logged errors come first for a file, then the gaps in the texts that
// did load: missing languages and differing placeholders. Comparing placeholders as sets ignores
// order and repetition, so "{0} of {1}" matches "{1}: {0}, {0}".
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Looks for exactly this language, unlike GetText, whose fallbacks would hide a missing
// translation. The pointer is into data and lasts only as long as its list is unchanged.
const TextInLanguage* Find(const TextLocalizeData& data, Language language) {
  const auto it = std::find_if(data.data.begin(), data.data.end(), [&](const auto& t) { return t.language == language; });
  return it == data.data.end() ? nullptr : &*it;
}

}  // namespace

std::vector<std::string> CheckTextSets(const std::filesystem::path& folder, std::span<const Language> required) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // With the error code a folder that cannot be opened gives an empty loop instead of an
  // exception, and the check below reports it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) return {fmt::format("Text folder {}: {}", folder.string(), error.message())};
  if (files.empty()) return {fmt::format("Text folder {}: no text set files", folder.string())};
  // Directory iteration has no specified order; sorting makes the report the same from run to run.
  std::sort(files.begin(), files.end());

  std::vector<std::string> problems;
  // A store of its own starts with empty caches, so each file is really read below and its errors
  // are logged while the capture is listening.
  TextLocalizeStore store(folder);
  for (const auto& file : files) {
    if (!TextLocalizeStore::IsSetName(file.stem().string())) {
      problems.push_back(fmt::format("Text file {}: no key can reach it: name text set files with lower-case "
                                     "letters, digits, '_' or '-'", file.string()));
      continue;
    }
    LogCapture log;  // the loader's own error lines are problems too
    const auto& texts = store.Set(file.stem().string());
    for (const auto& line : log.Lines()) problems.push_back(line.text);
    for (const auto& [textName, data] : texts) {
      const std::string& name = textName;  // clang 14 cannot capture a structured binding
      const auto problem = [&](const std::string& what) {
        problems.push_back(fmt::format("Text file {}: text \"{}\" {}", file.string(), name, what));
      };
      for (const Language language : required) {
        const TextInLanguage* text = Find(data, language);
        if (!text || text->text.empty()) problem(fmt::format("has no {} text", LanguageName(language)));
      }
      const TextInLanguage* english = Find(data, Language::English);
      // A text without an English entry has nothing to compare with and is skipped here.
      for (const auto& text : data.data)
        if (english && Placeholders(text.text) != Placeholders(english->text))
          problem(fmt::format("in {} has other placeholders than in English", LanguageName(text.language)));
    }
  }
  return problems;
}

}  // namespace onestroke
