// Reading the sandbox network's settings.
#include "services/ads/sandbox/SandboxAdSettings.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/JsonInput.h"

namespace onestroke {

// Builds the sandbox ad settings from JSON text, with a default for whatever the text leaves out.
// Load reads the file and hands its text to Parse, which starts from a default-constructed object
// and overwrites the members it finds, passing the two per-format tables through ReadPerFormat.
// The first bad member rejects the whole text, so a caller gets complete settings or an error
// message. FormatNames is the list that format keys in those tables are checked against.
const std::vector<std::string>& SandboxAdSettings::FormatNames() {
  static const std::vector<std::string> names = {"banner", "inter", "inter_auto", "reward", "open_app", "mrec"};
  return names;
}

SandboxAdSettings::SandboxAdSettings()
    : revenue{{"banner", 0.0005}, {"inter", 0.01}, {"inter_auto", 0.01}, {"reward", 0.02}, {"open_app", 0.008},
              {"mrec", 0.001}} {}

// The constructor leaves `fill` empty, so default settings answer 1.0 here for every format.
double SandboxAdSettings::FillOf(const std::string& format) const {
  auto it = fill.find(format);
  return it == fill.end() ? 1.0 : it->second;
}

// The constructor prices all six formats, so 0 is the answer for a name outside that list.
double SandboxAdSettings::RevenueOf(const std::string& format) const {
  auto it = revenue.find(format);
  return it == revenue.end() ? 0.0 : it->second;
}

namespace {

bool IsFormat(const std::string& name) {
  const auto& names = SandboxAdSettings::FormatNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A member of numbers by format name; false with `error` set when one is not a number in [0, top].
bool ReadPerFormat(const nlohmann::json& json, const char* member, double top, std::map<std::string, double>& into,
                   std::string& error) {
  // An absent member is no error: `into` keeps what it already holds.
  if (!json.contains(member)) return true;
  const nlohmann::json& table = json[member];
  if (!table.is_object()) {
    error = std::string("\"") + member + "\" must be an object of numbers by format";
    return false;
  }
  for (const auto& [name, value] : table.items()) {
    if (!IsFormat(name)) {
      error = std::string("\"") + member + "\" names an unknown format \"" + name + "\"";
      return false;
    }
    // The type test comes first because get<double> throws on a string, and Parse calls this
    // outside its try block.
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > top) {
      // The text knows two bounds, 1 for fill and 1000 for revenue; a call with another `top`
      // needs its own wording here.
      error = std::string("\"") + member + "." + name + "\" must be a number from 0 to " + (top > 1 ? "1000" : "1");
      return false;
    }
    // Entries are merged by name: {"inter": 0.05} under "revenue" changes inter and leaves banner
    // at 0.0005.
    into[name] = value.get<double>();
  }
  return true;
}

}  // namespace

std::optional<SandboxAdSettings> SandboxAdSettings::Parse(const std::string& text, std::string& error) {
  nlohmann::json json;
  try {
    json = ParseJsonInput(text, kMaxScriptFileBytes);
  } catch (const std::exception& e) {  // not JSON, a number out of range (1e400), too deep
    error = e.what();
    return std::nullopt;
  }
  // contains() is false on anything but an object, so without this test a top-level array would
  // pass as all defaults.
  if (!json.is_object()) {
    error = "the top level must be an object";
    return std::nullopt;
  }
  SandboxAdSettings settings;
  if (json.contains("latencySeconds")) {
    const auto& v = json["latencySeconds"];
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 3600) {
      error = "\"latencySeconds\" must be a number from 0 to 3600";
      return std::nullopt;
    }
    settings.latencySeconds = v.get<double>();
  }
  if (json.contains("seed")) {
    const auto& v = json["seed"];
    // The parser stores -1 as signed and 1.0 as floating point, so both are refused here. The
    // upper bound keeps the conversion to uint32_t from wrapping: 4294967296 would become 0.
    if (!v.is_number_unsigned() || v.get<uint64_t>() > UINT32_MAX) {
      error = "\"seed\" must be a whole number from 0 to 4294967295";
      return std::nullopt;
    }
    settings.seed = v.get<uint32_t>();
  }
  if (json.contains("consentRegion")) {
    if (!json["consentRegion"].is_boolean()) {
      error = "\"consentRegion\" must be true or false";
      return std::nullopt;
    }
    settings.consentRegion = json["consentRegion"].get<bool>();
  }
  // A failure may leave the table half merged, but that is in the local `settings`, which is
  // dropped.
  if (!ReadPerFormat(json, "fill", 1, settings.fill, error)) return std::nullopt;
  if (!ReadPerFormat(json, "revenue", 1000, settings.revenue, error)) return std::nullopt;
  return settings;
}

SandboxAdSettings SandboxAdSettings::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file, kMaxScriptFileBytes);
  if (!text) return {};
  std::string error;
  std::optional<SandboxAdSettings> settings = Parse(*text, error);
  if (!settings) {
    Log::Error("Sandbox ad settings " + file.string() + " cannot be read, using the defaults: " + error);
    return {};
  }
  return *settings;
}

}  // namespace onestroke
