// The version answer's JSON form.
#include "services/versionmove/MoveNewVersion.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonInput.h"

namespace onestroke {

namespace {

using json = nlohmann::ordered_json;

// Converts the version answer between its struct and JSON text. Both FromJson functions parse
// under the same size limit and pass the fields through FromObject, so a bare answer and one
// inside an envelope obey the same rules. Bad input comes back as an empty optional, not as an
// exception.
constexpr size_t kMaxAnswerBytes = 16 * 1024;  // as the request reads at most

std::optional<MoveNewVersion> FromObject(const json& j) {
  if (!j.is_object()) return std::nullopt;
  // value() falls back to the default only for a missing key; a present field of another kind
  // throws. So {} gives all defaults, while {"is_cancelable": 1} gives none.
  try {
    MoveNewVersion v;
    v.is_force_update = j.value("is_force_update", false);
    v.message = j.value("message", "");
    v.image_url = j.value("image_url", "");
    v.android_url = j.value("android_url", "");
    v.ios_url = j.value("ios_url", "");
    v.is_cancelable = j.value("is_cancelable", false);
    return v;
  } catch (const json::exception&) {
    return std::nullopt;  // a field of the wrong kind
  }
}

}  // namespace

std::string MoveNewVersion::ToJson() const {
  // ordered_json keeps the order written here; the library's plain json type would sort the keys.
  return json{{"is_force_update", is_force_update}, {"message", message},         {"image_url", image_url},
              {"android_url", android_url},         {"ios_url", ios_url},         {"is_cancelable", is_cancelable}}
      .dump();
}

std::optional<MoveNewVersion> MoveNewVersion::FromJson(const std::string& text) {
  // A failed parse becomes JSON null, which FromObject refuses as a non-object.
  return FromObject(TryParseJsonInput<json>(text, nullptr, kMaxAnswerBytes).value_or(nullptr));
}

std::optional<MoveNewVersionData> MoveNewVersionData::FromJson(const std::string& text) {
  const json j = TryParseJsonInput<json>(text, nullptr, kMaxAnswerBytes).value_or(nullptr);
  if (!j.is_object()) return std::nullopt;
  MoveNewVersionData envelope;
  // A missing or null data still gives an envelope, with data empty; a data that is present but
  // malformed rejects the whole envelope.
  if (j.contains("data") && !j["data"].is_null()) {
    envelope.data = FromObject(j["data"]);
    if (!envelope.data) return std::nullopt;
  }
  if (j.contains("message") && j["message"].is_string()) envelope.message = j["message"].get<std::string>();
  if (j.contains("status") && j["status"].is_string()) envelope.status = j["status"].get<std::string>();
  return envelope;
}

}  // namespace onestroke
