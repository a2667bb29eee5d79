// Short log forms of outside JSON values.
#include "platform/core/JsonInput.h"

namespace onestroke {
namespace {
// Both overloads share one template, which gives containers by entry count without dumping them,
// so a large or deep value costs no recursion.
constexpr size_t kLogTextChars = 40;

template <class Json>
std::string Brief(const Json& value) {
  if (value.is_object()) return "an object of " + std::to_string(value.size());
  if (value.is_array()) return "an array of " + std::to_string(value.size());
  if (value.is_string()) {
    const auto& text = value.template get_ref<const std::string&>();
    // The cut counts bytes and may split a UTF-8 character; the replace handler substitutes the
    // broken tail where the default one would throw.
    if (text.size() > kLogTextChars) return Json(text.substr(0, kLogTextChars)).dump(-1, ' ', false, Json::error_handler_t::replace) + "...";
  }
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

std::string JsonForLog(const nlohmann::json& value) { return Brief(value); }
std::string JsonForLog(const nlohmann::ordered_json& value) { return Brief(value); }

}  // namespace onestroke
