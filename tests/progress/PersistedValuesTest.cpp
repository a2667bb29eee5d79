// The game's persisted values: one object per key, saved by the pause notification, seen through the play ports.
#include <gtest/gtest.h>

#include <set>

#include <unistd.h>

#include "app/GameRun.h"
#include "app/PersistedValues.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Every test gets its own data directory, set before the body runs because the bodies build
// PersistedValues, which read their saves from there. The setting is static and would outlive the
// fixture, so TearDown clears it while the runtime still exists.
class PersistedValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { AppPaths::SetDataDir(runtime.dataDir()); }
  void TearDown() override { AppPaths::SetDataDir({}); }
  test::TestRuntime runtime;
};

TEST_F(PersistedValuesTest, PauseSavesEveryStorageAndTheNextRunReadsIt) {
  {
    // The inner scope ends the first run, so the values read below come from disk and not from
    // objects still in memory.
    PersistedValues values;
    HeadlessRunner runner;
    InstallDataManager(runner.engine(), values);
    runner.Step();
    values.hintCount.Object()->AddInt(2);
    values.soundOnSwitch.SetValue(false);
    values.scores.SetLevelScore("pack1_1", "pack1", 1);
    values.settingsStorage->SetData("isLoadingViewNow", DataValue(true));  // a key nothing binds any more
    runner.Resume();
    // Resuming must write nothing; the files appear only with the pause that follows.
    EXPECT_FALSE(std::filesystem::exists(runtime.dataDir() / "Settings.json"));
    runner.Pause();
  }
  PersistedValues next;
  // A new save starts with 3 hints, so adding 2 gives 5.
  EXPECT_EQ(next.hintCount.Value(), 5);
  EXPECT_FALSE(next.soundOnSwitch.Value());
  EXPECT_EQ(next.scores.GetLevelScore("pack1_1"), 1);
  EXPECT_FALSE(next.passedTutorial.Value());
  EXPECT_TRUE(next.settingsStorage->GetData<bool>("isLoadingViewNow", false));
}

TEST_F(PersistedValuesTest, AFailedSaveIsToldOnceAndTriedAgainAtEveryPause) {
  HeadlessRunner runner;
  Engine& engine = runner.engine();
  PersistedValues& values = engine.Shared<PersistedValues>();
  GameRun& run = engine.SetShared(std::make_shared<GameRun>(test::ContentDir(), values));
  std::vector<std::string> toasts;
  run.toasts.EventShowToast.Subscribe([&](const std::string& text) { toasts.push_back(text); });
  InstallDataManager(engine, values);
  runner.Step();
  values.hintCount.Object()->AddInt(1);
  // The write cannot start, as on a full disk or a read-only folder.
  const auto blocked = runtime.dataDir() / ("GameData.dat." + std::to_string(::getpid()) + ".tmp");
  // A directory under the temporary file's name keeps that file from being opened for writing. The
  // name holds the process id, so it must be built from this process's own.
  std::filesystem::create_directory(blocked);
  // Three failed saves in a row, yet one toast is expected.
  for (int i = 0; i < 3; ++i) {
    runner.Pause();
    runner.Resume();
  }
  EXPECT_EQ(toasts, (std::vector<std::string>{"Your progress cannot be saved right now. The game will keep trying."}));
  std::filesystem::remove(blocked);
  runner.Pause();
  // A fresh PersistedValues reads the disk: 3 hints at the start plus 1, so the change outlived
  // the failed saves.
  EXPECT_EQ(PersistedValues().hintCount.Value(), 4);
  EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(PersistedValuesTest, PortsConvertAndForwardChanges) {
  PersistedValues values;
  std::vector<int> seen;
  std::vector<DateTime> days;
  values.hintCount.OnDataChanged().Subscribe([&](int v) { seen.push_back(v); });
  values.currentDay.OnDataChanged().Subscribe([&](DateTime v) { days.push_back(v); });
  values.hintCount.Object()->AddInt(1);  // a change made on the saved object reaches the port's watchers
  values.hintCount.SetValue(9);
  // Subscribing reports no starting value: 3 + 1 gives the first 4, then the set gives 9.
  EXPECT_EQ(seen, (std::vector<int>{4, 9}));
  EXPECT_EQ(values.currentDay.Value(), DateTime::Of(2024, 1, 1));
  values.currentDay.SetValue(DateTime::Of(2025, 6, 30, 8, 0, 0));
  // The port takes a DateTime while the saved object holds a SerializedDate, so both sides are
  // checked.
  EXPECT_EQ(*values.currentDay.Object()->Value(), (SerializedDate{2025, 6, 30, 8, 0, 0}));
  EXPECT_EQ(days, (std::vector<DateTime>{DateTime::Of(2025, 6, 30, 8, 0, 0)}));
  EXPECT_EQ(values.currColorDot.Value(), Color::FromHex("#FF5A5F"));
  values.currColorDot.SetValue(Color(0, 1, 0, 1));
  EXPECT_EQ(values.currColorDot.Object()->Value()->ToColor(), Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace onestroke
