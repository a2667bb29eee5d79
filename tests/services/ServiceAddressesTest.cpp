// The game's command line points the remote settings and the version service at other servers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameServices.h"

namespace onestroke {
namespace {

// Checks how the command line changes the two service addresses, through a helper that starts from
// a preset config address and gathers the outcome in one struct. An empty problem means that the
// words were accepted; otherwise both addresses must be as they were before.
struct Parsed {
  std::string problem;
  ServiceAddresses addresses;
  std::vector<std::string> rest;  // what the other options' readers still see
};

Parsed Parse(std::vector<std::string> words) {
  Args args(std::move(words));
  Parsed parsed;
  parsed.addresses.configUrl = "https://build.example/remote.json";
  parsed.problem = ServiceAddresses::FromCommandLine(args, parsed.addresses);
  // Asked second, so a complaint about an address comes before the general one about option
  // values.
  if (parsed.problem.empty()) parsed.problem = args.ValueProblem().value_or("");
  // Read after the address options were taken out, so only words meant for other readers remain.
  parsed.rest = args.Positional();
  return parsed;
}

TEST(ServiceAddresses, CommandLineTakesBothAddressesAndLeavesTheRest) {
  const Parsed p = Parse({"--size", "540x960", "--config-url", "http://127.0.0.1:8123/remote.json", "--version-host",
                          "https://versions.example", "--headless"});
  EXPECT_EQ(p.problem, "");
  EXPECT_EQ(p.addresses.configUrl, "http://127.0.0.1:8123/remote.json");
  EXPECT_EQ(p.addresses.versionHost, "https://versions.example");
  EXPECT_EQ(p.rest, (std::vector<std::string>{"--size", "540x960", "--headless"}));

  const Parsed none = Parse({"--headless"});
  EXPECT_EQ(none.addresses.configUrl, "https://build.example/remote.json") << "the build's address stays";
}

// The second host merely begins like the loopback address, so a prefix comparison would let it
// through.
TEST(ServiceAddresses, OnlyHttpsOrTheLoopbackHostIsTaken) {
  const struct {
    std::vector<std::string> words;
    const char* problem;
  } cases[] = {
      {{"--config-url", "http://example.com/remote.json"}, "--config-url takes an https address"},
      {{"--version-host", "http://127.0.0.1.example.com"}, "--version-host takes an https address"},
      {{"--version-host", "file:///etc/passwd"}, "--version-host takes an https address"},
      {{"--config-url"}, "--config-url needs a value"},
  };
  for (const auto& c : cases) {
    const Parsed p = Parse(c.words);
    // rfind with position 0 tests how the text begins, leaving the rest of the message free.
    EXPECT_EQ(p.problem.rfind(c.problem, 0), 0u) << c.words[0] << ": " << p.problem;
    EXPECT_EQ(p.addresses.configUrl, "https://build.example/remote.json");
    EXPECT_EQ(p.addresses.versionHost, "");
  }
}

}  // namespace
}  // namespace onestroke
