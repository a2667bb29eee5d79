// The remembered software-OpenGL decision: kept for the machine and display it was found on, for a
// while, and across runs.
#include <gtest/gtest.h>

#include "platform/sdl/SoftwareGlMemory.h"
#include "support/TestSupport.h"

namespace onestroke::sdl {
namespace {

TEST(SoftwareGlMemory, HoldsForItsOwnMachineForAWhileAndSurvivesARestart) {
  test::TempDir dir;
  const auto file = dir.path() / "prefs.json";
  const DateTime found = DateTime::Of(2026, 12, 1);
  const std::string xvfb = SoftwareGlMemory::Machine("x11", ":99", {"renderD128", "card0"});
  {
    Preferences prefs(file);
    SoftwareGlMemory memory(prefs, xvfb);
    EXPECT_FALSE(memory.IsSoftware(found));  // nothing found yet: the first start looks
    memory.RememberSoftware(found);
  }
  Preferences prefs(file);  // the next run reads what the first one kept
  struct Case {
    const char* what;
    std::string machine;
    DateTime today;
    bool software;
  };
  const Case cases[] = {
      {"the same machine the next day", SoftwareGlMemory::Machine("x11", ":99", {"card0", "renderD128"}),
       found.AddDays(1), true},
      {"the last day before the recheck", xvfb, found.AddDays(SoftwareGlMemory::kRecheckDays - 1), true},
      {"time for a recheck", xvfb, found.AddDays(SoftwareGlMemory::kRecheckDays), false},
      {"a clock set back", xvfb, found.AddDays(-1), false},
      {"the desktop's own display", SoftwareGlMemory::Machine("x11", ":0", {"card0", "renderD128"}), found, false},
      {"a new graphics device", SoftwareGlMemory::Machine("x11", ":99", {"card0", "card1", "renderD128"}), found,
       false},
      {"another video driver", SoftwareGlMemory::Machine("wayland", ":99", {"card0", "renderD128"}), found, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SoftwareGlMemory(prefs, c.machine).IsSoftware(c.today), c.software) << c.what;
}

}  // namespace
}  // namespace onestroke::sdl
