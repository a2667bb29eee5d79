// Reduced motion and text size: the device's wish read once at a first start, the saved choices followed.
#include <gtest/gtest.h>

#include <optional>

#include "app/AccessibilitySettings.h"
#include "platform/core/Files.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

TEST(DesktopMotionWish, ReadFromGtkSettings) {
  const struct {
    const char* ini;
    std::optional<bool> reduced;
  } cases[] = {
      {"[Settings]\ngtk-enable-animations=0\n", true},
      {"[Settings]\ngtk-enable-animations = false\r\n", true},
      {"[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations=1\n", false},
      {"[Settings]\ngtk-theme-name=Adwaita\n", std::nullopt},
      {"# gtk-enable-animations=0\n[Settings]\n", std::nullopt},
      {"[Other]\ngtk-enable-animations=0\n", std::nullopt},  // not the settings group
      {"[Settings]\ngtk-enable-animations=maybe\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(GtkSettingsPreferReducedMotion(c.ini), c.reduced) << c.ini;
}

class AccessibilitySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { AppPaths::SetDataDir(runtime.dataDir()); }
  void TearDown() override { AppPaths::SetDataDir({}); }
  static DeviceMotionPreference Wishing(std::optional<bool> reduced) {
    return {[reduced] { return reduced; }};
  }
  test::TestRuntime runtime;
};

TEST_F(AccessibilitySettingsTest, FirstStartFollowsTheDeviceThenThePlayersChoice) {
  const struct {
    std::optional<bool> wish;
    int saved;
  } firstStarts[] = {{true, 1}, {false, 0}, {std::nullopt, 0}};
  for (const auto& start : firstStarts) {
    PersistedValues values;
    values.reducedMotion.SetValue(-1);  // as a save that has never started
    AccessibilityOptions options;
    AccessibilitySettings settings(values, options, Wishing(start.wish));
    EXPECT_EQ(values.reducedMotion.Value(), start.saved);
    EXPECT_EQ(options.reducedMotion, start.saved == 1);
  }
  PersistedValues values;
  values.reducedMotion.SetValue(0);  // chosen off; the device now asks for less motion
  AccessibilityOptions options;
  AccessibilitySettings settings(values, options, Wishing(true));
  EXPECT_FALSE(options.reducedMotion);
  values.reducedMotion.SetValue(1);
  values.textSize.SetValue(2);
  EXPECT_FALSE(options.colorBlind);
  values.colorBlind.SetValue(true);
  EXPECT_TRUE(options.reducedMotion);
  EXPECT_TRUE(options.colorBlind);
  EXPECT_FLOAT_EQ(options.textScale, 1.3f);
  values.textSize.SetValue(7);  // out of range, as a damaged save may hold
  EXPECT_FLOAT_EQ(options.textScale, 1.3f);
}

}  // namespace
}  // namespace onestroke
