// DataDict <-> tagged JSON.
#include "progress/storage/DataDictJson.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/JsonInput.h"

namespace onestroke {
namespace {
using nlohmann::json;

// Converts a dictionary to a JSON document and back, with each value wrapped in a one-member
// object whose key is its kind. Encoding visits the variant to choose the JSON shape; decoding
// picks the variant alternative from the kind text, so KindName, ValueJson and ValueOf must agree
// on every kind. The small readers below check type and range and throw LayoutError, which
// DecodeJson turns into an error text, so no exception derived from std::exception leaves the
// decoder.
constexpr std::string_view kFormat = "onestroke-storage";
constexpr int kVersion = 1;

struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A float is widened to double without loss, so narrowing it again on load gives the same float:
// 0.1f is held as about 0.10000000149 and comes back as 0.1f.
json FloatJson(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Whole numbers are accepted too, so a colour channel written as 1 reads as 1.0.
double FloatOf(const json& j, std::string_view what) {
  if (j.is_number()) return j.get<double>();
  if (j == "NaN") return std::nan("");
  if (j == "Infinity") return INFINITY;
  if (j == "-Infinity") return -INFINITY;
  throw LayoutError(fmt::format("{} is not a number", what));
}

// A whole number that fits int64_t, read without wrapping (2^64 - 1 is not -1).
int64_t Int64Of(const json& j, std::string_view what) {
  // The test looks at how the number was written, not at its value: 5 passes, while 5.0 parses as
  // a floating-point number and is refused.
  if (!j.is_number_integer()) throw LayoutError(fmt::format("{} is not an integer", what));
  // The library stores non-negative literals as unsigned, and its conversion to int64_t does not
  // check the range, so the upper bound has to be tested first.
  if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t{INT64_MAX})
    throw LayoutError(fmt::format("{} is out of the 64-bit range", what));
  return j.get<int64_t>();
}

int32_t IntOf(const json& j, std::string_view what) {
  const int64_t v = Int64Of(j, what);
  // Compared while still 64 bits wide: 2147483648 is refused here, where a cast made first would
  // have wrapped it.
  if (v < INT32_MIN || v > INT32_MAX) throw LayoutError(fmt::format("{} is out of the 32-bit range", what));
  return static_cast<int32_t>(v);
}

// A 32-bit float: a finite number beyond the float range is refused rather than turned into infinity.
float Float32Of(const json& j, std::string_view what) {
  const double v = FloatOf(j, what);
  // Infinities and NaN pass through, since they are legal stored values; only a finite number such
  // as 1e39 is refused.
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
    throw LayoutError(fmt::format("{} is out of the 32-bit float range", what));
  return static_cast<float>(v);
}

// The result refers into `object` and lives no longer than it. On a JSON value that is not an
// object, find gives end(), so a colour written as 5 fails as a missing "r".
const json& Field(const json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) throw LayoutError(fmt::format("missing \"{}\"", name));
  return *it;
}

std::string TextOf(const json& j, std::string_view what) {
  if (!j.is_string()) throw LayoutError(fmt::format("{} is not a string", what));
  return j.get<std::string>();
}

// Pointers are dereferenced unchecked, so a null one must already have become std::monostate, as
// Normalized makes it.
json ValueJson(const DataValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return FloatJson(v);
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, std::string>)
          return v;
        else if constexpr (std::is_same_v<T, std::shared_ptr<SerializedColor>>)
          return {{"r", FloatJson(v->r)}, {"g", FloatJson(v->g)}, {"b", FloatJson(v->b)}, {"a", FloatJson(v->a)}};
        else if constexpr (std::is_same_v<T, std::shared_ptr<SerializedDate>>)
          return {{"year", v->year}, {"month", v->month}, {"day", v->day},
                  {"hour", v->hour}, {"mins", v->mins},   {"seconds", v->seconds}};
        else if constexpr (std::is_same_v<T, std::shared_ptr<IntMap>> || std::is_same_v<T, std::shared_ptr<StringMap>>)
          return json(*v);
        else {
          // Starting from an explicit array writes an empty list as [], where a default json would
          // be null and ValueOf would refuse it.
          json list = json::array();
          for (const SessionData& s : *v)
            list.push_back({{"time", fmt::format("{}.{:03}", s.time.ToIsoString(), s.time.Millisecond())},
                            {"lengthTicks", s.lengthTicks}});
          return list;
        }
      },
      value);
}

DataValue ValueOf(const std::string& kind, const json& j, const std::string& key) {
  const std::string what = fmt::format("the {} under \"{}\"", kind, key);
  if (kind == "null") {
    if (!j.is_null()) throw LayoutError(what + " is not null");
    return std::monostate{};
  }
  if (kind == "bool") {
    if (!j.is_boolean()) throw LayoutError(what + " is not a boolean");
    return j.get<bool>();
  }
  if (kind == "int") return IntOf(j, what);
  if (kind == "float") return Float32Of(j, what);
  if (kind == "double") return FloatOf(j, what);
  if (kind == "string") return TextOf(j, what);
  if (kind == "color") {
    auto f = [&](const char* n) { return Float32Of(Field(j, n), what); };
    return std::make_shared<SerializedColor>(SerializedColor{f("r"), f("g"), f("b"), f("a")});
  }
  if (kind == "date") {
    auto i = [&](const char* n) { return IntOf(Field(j, n), what); };
    return std::make_shared<SerializedDate>(
        SerializedDate{i("year"), i("month"), i("day"), i("hour"), i("mins"), i("seconds")});
  }
  if (kind == "intMap" || kind == "stringMap") {
    if (!j.is_object()) throw LayoutError(what + " is not an object");
    if (kind == "intMap") {
      auto map = std::make_shared<IntMap>();
      for (const auto& [k, v] : j.items()) map->emplace(k, IntOf(v, what));
      return map;
    }
    auto map = std::make_shared<StringMap>();
    for (const auto& [k, v] : j.items()) map->emplace(k, TextOf(v, what));
    return map;
  }
  if (kind == "sessions") {
    if (!j.is_array()) throw LayoutError(what + " is not a list");
    auto list = std::make_shared<SessionList>();
    for (const json& item : j) {
      const std::string text = TextOf(Field(item, "time"), what);
      // The first 19 characters are the date and time to the second; in "2024-03-05T09:55:00.250"
      // the dot is at index 19 and the milliseconds start at index 20, giving 250.
      auto time = DateTime::ParseIso(std::string_view(text).substr(0, 19));
      int ms = 0;
      if (text.size() == 23 && text[19] == '.') ms = std::atoi(text.c_str() + 20);
      // The lower bound matters because atoi accepts a sign: an ending of ".-12" gives -12. `time`
      // must be tested here, before it is dereferenced below.
      if (!time || (text.size() != 19 && text.size() != 23) || ms < 0 || ms > 999)
        throw LayoutError(what + " has a bad time");
      // Rebuilt from its parts because the text that was parsed stopped at whole seconds.
      time = DateTime::Make(time->Year(), time->Month(), time->Day(), time->Hour(), time->Minute(), time->Second(), ms);
      list->push_back({*time, Int64Of(Field(item, "lengthTicks"), what + " length")});
    }
    return list;
  }
  throw LayoutError(fmt::format("unknown kind \"{}\" under \"{}\"", kind, key));
}

}  // namespace

std::string EncodeJson(const DataDict& dict, NonUtf8 nonUtf8) {
  json values = json::object();
  // The doubled braces build an object with one member, so an int32_t 5 becomes {"int": 5}.
  for (const auto& [key, value] : dict.Items()) values[key] = {{KindName(value), ValueJson(value)}};
  const json doc = {{"format", kFormat}, {"version", kVersion}, {"values", std::move(values)}};
  if (nonUtf8 == NonUtf8::Refuse) {
    try {
      return doc.dump(2, ' ', false, json::error_handler_t::strict) + "\n";
    } catch (const json::type_error& e) {
      // Replacing would make two such keys one, or change a text: refuse rather than lose a value.
      throw NonUtf8Error(fmt::format("it holds text that is not valid UTF-8 ({})", e.what()));
    }
  }
  // Replacement characters, as .NET would read such text, rather than failing a save.
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

DataDictResult DecodeJson(std::string_view text) {
  // Taking substr from position 0 is valid on text shorter than the mark, which then simply does
  // not match.
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  DataDictResult result;
  try {
    const json doc = ParseJsonInput(text, kMaxSaveFileBytes);
    // A "format" that is not a string makes value() throw a type error, which the catch below
    // reports like any other.
    if (!doc.is_object() || doc.value("format", "") != kFormat) throw LayoutError("not a storage file");
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || *version != kVersion)
      throw LayoutError("unsupported version" + (version == doc.end() ? std::string() : " " + JsonForLog(*version)));
    const json& values = Field(doc, "values");
    if (!values.is_object()) throw LayoutError("\"values\" is not an object");
    auto dict = std::make_unique<DataDict>();
    for (const auto& [key, tagged] : values.items()) {
      // Exactly one member is required because begin() is read as the kind and its value; an empty
      // object would have nothing there.
      if (!tagged.is_object() || tagged.size() != 1) throw LayoutError(fmt::format("\"{}\" has no single kind", key));
      dict->SetData(key, ValueOf(tagged.begin().key(), tagged.begin().value(), key));
    }
    // Assigned only after every value has converted, so one bad value fails the whole decode
    // instead of yielding a partial dictionary.
    result.dict = std::move(dict);
  } catch (const std::exception& e) {  // parse errors, type errors, layout errors
    result.error = e.what();
  }
  return result;
}

}  // namespace onestroke
