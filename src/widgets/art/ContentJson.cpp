// Reading one JSON file of the shipped content, with the failure logged.
#include "widgets/art/ContentJson.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/JsonInput.h"

namespace onestroke {

// Reads a content file within kMaxContentFileBytes and parses it, logging unreadable and malformed
// files with different messages. Both give an empty optional, so LoadContentJson stops without
// logging twice and calls LogContentError only when its parse callback refuses the JSON.
std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file) {
  const auto text = ReadFile(file, kMaxContentFileBytes);
  if (!text) {
    Log::Error("cannot read " + file.string());
    return std::nullopt;
  }
  std::string error;
  auto json = TryParseJsonInput(*text, &error, kMaxContentFileBytes);
  if (!json) Log::Error(file.string() + " is not valid JSON (" + error + ")");
  return json;
}

void LogContentError(const std::filesystem::path& file, const std::string& error) {
  Log::Error(file.string() + ": " + error);
}

}  // namespace onestroke
