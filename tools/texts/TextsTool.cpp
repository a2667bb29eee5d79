// onestroke-tool texts: checking the text set files and looking a text up, for translators and support.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Tool.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "widgets/localization/TextLocalizeStore.h"
#include "widgets/localization/TextSetCheck.h"

namespace onestroke::tool {
namespace {

// Offers two commands on the text set files: one lists their problems, the other prints a single
// text as JSON. Both take their folder from here, refuse bad arguments before reading any file,
// and end with kFinding when something is wrong with the texts themselves, so a calling script can
// tell that from a usage error.
std::filesystem::path TextsFolder(Args& args) {
  const auto folder = args.Option("folder");
  return folder ? std::filesystem::path(*folder) : AppPaths::ContentDir() / "texts";
}

// The function names kCheck itself for its usage errors. That works without a capture because
// kCheck is at namespace scope, and it is read only when the command runs.
const Command kCheck = {
    "check", "check every text set file (languages, placeholders, syntax)",
    "onestroke-tool texts check [--folder DIR]\n"
    "  Prints one line per problem of the text files in DIR (default: the content's texts folder)\n"
    "  and exits 1 when there is any, 0 when all is well.",
    [](Args& args) {
      const auto folder = TextsFolder(args);
      if (const auto problem = args.OptionProblem()) return UsageError(kCheck, *problem);
      if (!args.Positional().empty()) return UsageError(kCheck, "unexpected " + args.Positional().front());
      const auto problems = CheckTextSets(folder);
      for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
      if (problems.empty()) std::printf("texts ok: %s\n", folder.string().c_str());
      return problems.empty() ? kOk : kFinding;
    }};

const Command kShow = {
    "show", "print a text by key in one language",
    "onestroke-tool texts show KEY [--language NAME] [--folder DIR]\n"
    "  KEY is <set>.<name>, for example play.levelCounter; NAME a language name such as Vietnamese\n"
    "  (default English). Prints JSON: the key, the language and the text the game would\n"
    "  show, fallbacks included.",
    [](Args& args) {
      const auto folder = TextsFolder(args);
      const auto languageName = args.Option("language").value_or("English");
      if (const auto problem = args.OptionProblem()) return UsageError(kShow, *problem);
      if (args.Positional().size() != 1) return UsageError(kShow, "give one text key");
      const auto language = LanguageByName(languageName);
      if (!language) return UsageError(kShow, "unknown language " + languageName);
      // Must exist before the store, so that messages logged while the store is created are caught
      // along with those of the lookup.
      LogCapture log;
      TextLocalizeStore store(folder);
      // A text that cannot be found becomes an empty string, so the JSON is printed in that case
      // too.
      const auto text = store.Get(args.Positional().front()).GetText(*language).value_or("");
      for (const auto& line : log.Lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
      const nlohmann::json shown = {{"key", args.Positional().front()}, {"language", languageName}, {"text", text}};
      std::printf("%s\n", shown.dump().c_str());
      // Any captured message makes the result a finding, even when a text was printed. The
      // messages went to standard error, which leaves standard output as pure JSON.
      return log.Lines().empty() ? kOk : kFinding;
    }};

}  // namespace

int RunTexts(std::vector<std::string> words) { return Dispatch("texts", {kCheck, kShow}, std::move(words)); }

}  // namespace onestroke::tool
