// Reading one JSON file of the shipped content, with the failure logged.
#include "widgets/art/ContentJson.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace onestroke {

std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) {
    Log::Error("cannot read " + file.string());
    return std::nullopt;
  }
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    Log::Error(file.string() + " is not valid JSON");
    return std::nullopt;
  }
  return json;
}

void LogContentError(const std::filesystem::path& file, const std::string& error) {
  Log::Error(file.string() + ": " + error);
}

}  // namespace onestroke
