// Settings of the sandbox ad network: the fill rate and revenue per format, the load latency and the
// seed of its fill draws. Read from a small JSON file, then changed by command-line options:
//
//   {"latencySeconds": 1, "seed": 1, "consentRegion": false,
//    "fill": {"banner": 1, "inter": 1, "inter_auto": 1, "reward": 1, "open_app": 1, "mrec": 1},
//    "revenue": {"banner": 0.0005, "inter": 0.01, ...}}
//
// Every member is optional; a format missing from "fill" always fills.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace onestroke {

struct SandboxAdSettings {
  // The six format names of the settings, the scenario tool and the printed ad lines.
  static const std::vector<std::string>& FormatNames();

  std::map<std::string, double> fill;     // by format name, 0..1: the share of loads that succeed
  std::map<std::string, double> revenue;  // by format name, USD per impression
  double latencySeconds = 1;              // from a load to its answer
  uint32_t seed = 1;
  bool consentRegion = false;             // the player is where the data-protection consent flow applies

  SandboxAdSettings();
  double FillOf(const std::string& format) const;
  double RevenueOf(const std::string& format) const;

  // The settings in `text`, or the problem.
  static std::optional<SandboxAdSettings> Parse(const std::string& text, std::string& error);
  // The settings in `file`; a file that does not parse logs an error and gives the defaults; a
  // missing file gives the defaults quietly.
  static SandboxAdSettings Load(const std::filesystem::path& file);
};

}  // namespace onestroke
