// The game's persisted values: one object per key, saved by the pause notification, seen through the play ports.
#include <gtest/gtest.h>

#include <set>

#include "app/PersistedValues.h"
#include "app/SavedValuePorts.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

class PersistedValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { AppPaths::SetDataDir(runtime.dataDir()); }
  void TearDown() override { AppPaths::SetDataDir({}); }
  test::TestRuntime runtime;
};

TEST_F(PersistedValuesTest, PauseSavesEveryStorageAndTheNextRunReadsIt) {
  {
    PersistedValues values;
    HeadlessRunner runner;
    InstallDataManager(runner.engine(), values);
    runner.Step();
    values.hintCount->AddInt(2);
    values.soundOnSwitch->SetValue(false);
    values.scores->SetLevelScore("pack1_1", "pack1", 1);
    runner.Resume();
    EXPECT_FALSE(std::filesystem::exists(runtime.dataDir() / "Settings.json"));
    runner.Pause();
  }
  PersistedValues next;
  EXPECT_EQ(next.hintCount->Value(), 5);
  EXPECT_FALSE(next.soundOnSwitch->Value());
  EXPECT_EQ(next.scores->GetLevelScore("pack1_1"), 1);
  EXPECT_TRUE(next.passedTutorial->Value() == false);
}

TEST_F(PersistedValuesTest, PortsConvertAndForwardChanges) {
  PersistedValues values;
  IntPort hints(values.hintCount);
  DatePort day(values.currentDay);
  ColorPort dot(values.currColorDot);
  std::vector<int> seen;
  std::vector<DateTime> days;
  hints.OnDataChanged().Subscribe([&](int v) { seen.push_back(v); });
  day.OnDataChanged().Subscribe([&](DateTime v) { days.push_back(v); });
  values.hintCount->AddInt(1);
  hints.SetValue(9);
  EXPECT_EQ(seen, (std::vector<int>{4, 9}));
  EXPECT_EQ(day.Value(), DateTime::Of(2024, 1, 1));
  day.SetValue(DateTime::Of(2025, 6, 30, 8, 0, 0));
  EXPECT_EQ(*values.currentDay->Value(), (SerializedDate{2025, 6, 30, 8, 0, 0}));
  EXPECT_EQ(days, (std::vector<DateTime>{DateTime::Of(2025, 6, 30, 8, 0, 0)}));
  dot.SetValue(Color(0, 1, 0, 1));
  EXPECT_EQ(values.currColorDot->Value()->ToColor(), Color(0, 1, 0, 1));

  LevelScoresPort scores(values.scores);
  scores.SetLevelScore("p_1", "p", 1);
  EXPECT_EQ(values.scores->GetLevelCountPassedOfPack("p"), 1);
}

}  // namespace
}  // namespace onestroke
