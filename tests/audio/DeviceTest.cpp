// Device facts on SDL: identity, reachability from the routing table (cached), refusal of non-https links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlDevice.h"

namespace onestroke::sdl {
namespace {

// Checks the SDL device through a probe, a link opener and a clock that the test controls, so
// neither the network, a browser nor real time takes part. The fake counts probes and records the
// addresses that get past the device's own check. The locale test uses a real device and steers
// SDL through an environment variable. The routing tests need no device: they hand table text
// straight to HasDefaultRoute.
struct FakeDevice {
  int probes = 0;
  bool reachable = true;
  double now = 100.0;
  std::vector<std::string> opened;
  // Declared last, so the fields its lambdas use are initialised before it. The lambdas hold this,
  // so a copied or moved FakeDevice would still use the old one's fields.
  SdlDevice device{[this] {
                     ++probes;
                     return reachable;
                   },
                   [this](const std::string& url) {
                     opened.push_back(url);
                     return true;
                   },
                   [this] { return now; }};
};

TEST(SdlDeviceTest, TheDesktopPlaysByTheAndroidRulesWithTheBuildsIdentity) {
  SdlDevice device;
  EXPECT_EQ(device.Kind(), PlatformKind::Desktop);
  EXPECT_TRUE(device.IsAndroidLike());
  EXPECT_EQ(device.AppId(), build::kAppId);
  EXPECT_EQ(device.AppVersion(), build::kVersion);
}

TEST(SdlDeviceTest, ReachabilityIsProbedAgainOnlyAfterTheCacheTime) {
  FakeDevice fake;
  EXPECT_TRUE(fake.device.IsNetworkReachable());
  fake.reachable = false;
  // The clock stops 0.1 seconds short of the cache time, so the old answer holds although the
  // network is gone; the 0.2 added below passes the limit by 0.1 and brings the second probe.
  fake.now += SdlDevice::kReachabilityCacheSeconds - 0.1;
  EXPECT_TRUE(fake.device.IsNetworkReachable());
  EXPECT_EQ(fake.probes, 1);
  fake.now += 0.2;
  EXPECT_FALSE(fake.device.IsNetworkReachable());
  EXPECT_EQ(fake.probes, 2);
}

TEST(SdlDeviceTest, OnlyHttpsAddressesReachTheLinkHandler) {
  FakeDevice fake;
  LogCapture log;
  // The address with a zero byte is given its length, 21: 20 characters and the zero. Without it
  // the string would end before the zero and be a well-formed address.
  const std::vector<std::string> refused = {
      "http://example.com", "file:///etc/passwd", "javascript:alert(1)", "https://", "",
      "market://details?id=app.onestroke", " https://example.com",
      // https, but not well formed: spaces and control characters anywhere, a user part, no host
      "https://example.com/a b", "https://example.com/\n--new-window", std::string("https://example.com/\0x", 21),
      "https://example.com\t", "https://example.com/\x7f", "https://user@example.com", "https://:443/",
      "https://example.com:/", "https://example.com%2f@evil", "https:///path", "https://ex ample.com",
      "https://example.com/\xc3\xa9"};
  for (const auto& url : refused) EXPECT_FALSE(fake.device.OpenUrl(url)) << url;
  EXPECT_TRUE(fake.opened.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), refused.size());

  const std::vector<std::string> opened = {"https://example.com/store/apps/details?id=app.onestroke",
                                           "https://example.com:8443", "https://a-b.example.com/p%20q#top"};
  for (const auto& url : opened) EXPECT_TRUE(fake.device.OpenUrl(url)) << url;
  // Port, query, percent escape and fragment arrive unchanged and in order.
  EXPECT_EQ(fake.opened, opened);
}

TEST(SdlDeviceTest, TheSystemLanguageIsAskedOnceAndKept) {
  setenv("SDL_PREFERRED_LOCALES", "fr_CA,en", 1);
  SdlDevice device;
  EXPECT_EQ(device.SystemLocale(), "fr_CA");
  setenv("SDL_PREFERRED_LOCALES", "ja", 1);
  EXPECT_EQ(device.SystemLocale(), "fr_CA");
  // Left set, the variable would reach later tests in this process.
  unsetenv("SDL_PREFERRED_LOCALES");

  EXPECT_EQ(LocaleTag("ja", nullptr), "ja");
  EXPECT_EQ(LocaleTag("pt", "BR"), "pt_BR");
  // A country without a language gives no tag at all.
  EXPECT_EQ(LocaleTag(nullptr, "BR"), "");
}

// Column names as Linux heads its IPv4 route table; the IPv6 table has no such line, so its rows
// stand alone.
constexpr const char* kIpv4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
constexpr const char* kIpv6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
    "00000400 00000002 00000000 00000003     eth0\n";

TEST(RoutingTableTest, ADefaultRouteOnARealInterfaceMeansReachable) {
  struct Case {
    std::string ipv4;
    std::string ipv6;
    bool reachable;
  };
  // A destination other than zero: this route is up but leads only to the local network. In the
  // first case the added row has destination and mask zero and flags 0003, up and through a
  // gateway; flags 0002 lack the up bit.
  const std::string local = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  const Case cases[] = {
      {std::string(kIpv4Header) + local + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", true},
      {std::string(kIpv4Header) + local, "", false},                                                          // local network only
      {std::string(kIpv4Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},  // route down
      {std::string(kIpv4Header) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},    // loopback
      {std::string(kIpv4Header), kIpv6Default, true},
      {std::string(kIpv4Header),
       "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
       "ffffffff 00000001 00000000 00200200       lo\n",
       false},  // the kernel's "unreachable" placeholder
      {"", "", false},
      {"garbage\nmore garbage\n", "short line\n", false},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(HasDefaultRoute(cases[i].ipv4, cases[i].ipv6), cases[i].reachable) << "case " << i;
}

}  // namespace
}  // namespace onestroke::sdl
