// notify list: the pending reminders of a data folder as JSON.
#include "notify/NotifyTool.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Tool.h"
#include "platform/core/Files.h"
#include "platform/notifications/DesktopNotifications.h"

namespace onestroke::tool {

namespace {

// Prints the reminders stored in the data folder's notification file as a JSON array on stdout.
// The group entry point hands its words to Dispatch, which finds List in the command table; List
// checks its arguments, reads the file and converts each pending entry. Errors go to stderr, so
// stdout holds nothing but the JSON.
constexpr const char* kListUsage =
    "onestroke-tool notify list [--data-dir DIR]\n"
    "Prints the pending reminders of the data folder as a JSON array, by fire time:\n"
    "  {\"id\", \"fireTime\": \"YYYY-MM-DDTHH:MM\" (local), \"repeat\": seconds or null, \"title\", \"text\"}\n"
    "Exit code 1 when the notification file cannot be read.";

int List(Args& args) {
  // This local Command exists to give UsageError the name and usage text; its function pointer
  // stays null because the table below holds the one to run.
  const Command self{"list", "", kListUsage, nullptr};
  if (auto problem = args.OptionProblem()) return UsageError(self, *problem);
  if (!args.Positional().empty()) return UsageError(self, "list takes no arguments");
  const auto file = AppPaths::DataDir() / "notifications.json";
  const auto contents = DesktopNotifications::Read(file);
  if (!contents.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), contents.error.c_str());
    return kFinding;
  }
  // Starting from an explicit array makes an empty list print as [] and not null. The ordered type
  // keeps the keys as written here, and a repeat of 89.6 seconds is printed as 90.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& n : contents.pending)
    list.push_back({{"id", n.id},
                    {"fireTime", n.fireTime.Format("yyyy-MM-ddTHH:mm")},
                    {"repeat", n.repeatSeconds ? nlohmann::ordered_json(std::llround(*n.repeatSeconds)) : nullptr},
                    {"title", n.title},
                    {"text", n.text}});
  std::printf("%s\n", list.dump(2).c_str());
  return kOk;
}

}  // namespace

int RunNotifyGroup(std::vector<std::string> words) {
  static const std::vector<Command> commands = {
      {"list", "the pending reminders as JSON", kListUsage, List},
  };
  return Dispatch("notify", commands, std::move(words));
}

}  // namespace onestroke::tool
