// Checks of the text set files for CI and translators: bad files, missing languages, placeholders.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "widgets/localization/Language.h"

namespace onestroke {

// The languages every shipped text must have.
inline constexpr Language kRequiredTextLanguages[] = {Language::English, Language::Vietnamese, Language::Japanese};

// Every problem of the "*.json" text sets in `folder`, one line each, file by file in name order:
// unreadable or malformed files and entries, texts missing one of `required` (or with it empty),
// and texts in any language whose set of {0}, {1}, ... placeholders differs from their English
// text's. Empty when all is well.
std::vector<std::string> CheckTextSets(const std::filesystem::path& folder,
                                       std::span<const Language> required = kRequiredTextLanguages);

}  // namespace onestroke
