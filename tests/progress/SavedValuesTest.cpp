// Saved data objects, the money store, level scores with daily records, and the saved-value views.
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "progress/saved/MoneyStoreObject.h"
#include "progress/saved/SavedDataObjects.h"
#include "progress/scores/LevelScoreStore.h"
#include "progress/storage/JsonDataStorage.h"
#include "progress/views/SavedValueViews.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Exercises the layers above the key-value storage: typed saved objects, the money store, level
// scores and the views that pass values on to callbacks. The objects share one JSON storage and
// find their data by key, so two of them with the same key see each other's writes. Views are
// tested on a running headless scene, since they report on activation and then on each assignment
// while active. Daily records are the exception and go to the preferences.
class SavedValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { AppPaths::SetDataDir(runtime.dataDir()); }
  void TearDown() override { AppPaths::SetDataDir({}); }
  // Declared before the storage, so the runtime and its folder are destroyed after it.
  test::TestRuntime runtime;
  std::shared_ptr<JsonDataStorage> storage = std::make_shared<JsonDataStorage>("values.json");
};

TEST_F(SavedValuesTest, FirstReadStoresTheDefault) {
  SavedDataIntObject hints(storage, "hintCount", 3);
  EXPECT_EQ(hints.Value(), 3);
  // Reading has a side effect: the default is now in the storage under the key, as if it had been
  // set.
  EXPECT_EQ(storage->CurrentData().Items().at("hintCount"), DataValue(int32_t{3}));
  EXPECT_EQ(hints.DataKey(), "hintCount");
}

TEST_F(SavedValuesTest, EveryAssignmentWritesAndRaisesBothEventsInOrder) {
  SavedDataBoolObject flag(storage, "soundOnSwitch", true);
  // Saving first lets the dirty state checked below be put down to the assignment that follows.
  storage->SaveData(true);
  std::vector<std::string> calls;
  flag.OnDataChanged.Subscribe([&](bool v) { calls.push_back(v ? "changed:true" : "changed:false"); });
  flag.OnDataObjectChanged.Subscribe([&] { calls.push_back("object"); });
  flag.SetValue(true);  // the value it already holds
  // The typed event comes first and the plain one second, even though the value did not change.
  EXPECT_EQ(calls, (std::vector<std::string>{"changed:true", "object"}));
  EXPECT_TRUE(storage->IsDirty());

  calls.clear();
  flag.InvertValue();
  flag.InvertValue();
  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(calls, (std::vector<std::string>{"changed:false", "object", "changed:true", "object"}));
}

TEST_F(SavedValuesTest, IntegerArithmeticAndTexts) {
  SavedDataIntObject count(storage, "winCount", 0);
  // The text is one higher than the stored number, so 0 reads "1". Value() has no such offset, as
  // the -1 below shows.
  EXPECT_EQ(count.GetValueString(), "1");
  count.AddInt(-1);
  EXPECT_EQ(count.Value(), -1);
  count.SetValue(INT_MAX);
  // The sum wraps around as .NET integers do. A plain signed addition would be undefined in C++,
  // so AddInt must not rely on one.
  count.AddInt(1);
  EXPECT_EQ(count.Value(), INT_MIN);

  SavedDataBoolObject flag(storage, "b", false);
  SavedDataFloatObject timer(storage, "f", 0.1f);
  SavedDataStringObject text(storage, "s", "pack1");
  // Booleans are spelled as .NET writes them, with a capital letter.
  EXPECT_EQ(flag.GetValueString(), "False");
  // The shortest text that identifies the float, not the digits of its exact binary value.
  EXPECT_EQ(timer.GetValueString(), "0.1");
  EXPECT_EQ(text.GetValueString(), "pack1");
  EXPECT_EQ(std::get<float>(timer.GetObjectValue()), 0.1f);
}

TEST_F(SavedValuesTest, AValueOfAnotherKindLogsAndReadsAsTheDefaultUntilSet) {
  SavedDataIntObject a(storage, "shared", 1);
  SavedDataIntObject b(storage, "shared", 9);
  SavedDataFloatObject c(storage, "shared", 0.5f);
  a.SetValue(4);
  // The stored 4 wins over this object's own default of 9, which counts only while the key is
  // absent or unreadable.
  EXPECT_EQ(b.Value(), 4);
  LogCapture log;
  // The fallback does not repair the storage: the int stays there, which is why the direct read
  // below still throws.
  EXPECT_EQ(c.Value(), 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the int stored under \"shared\" as float"));
  EXPECT_THROW(storage->GetData<float>("shared", 0), InvalidCastError);  // direct readers still hear of it
  c.SetValue(2.5f);  // the next assignment replaces the bad value
  EXPECT_EQ(c.Value(), 2.5f);
  // The key now holds a float, so the int object is the one that falls back, to its default 1 and
  // not to the 4 it last set.
  EXPECT_EQ(a.Value(), 1);
}

TEST_F(SavedValuesTest, WrongKindsInAWellFormedSaveDoNotStopTheGame) {
  // As a hand-edited save may hold them: the hint count as a text, dark mode as an integer, a table as a flag.
  storage->SetData("hintCount", std::string("7"));
  storage->SetData("isDarkMode", int32_t{1});
  storage->SetData("ScoreDictionary", true);
  SavedDataIntObject hints(storage, "hintCount", 3);
  SavedDataBoolObject dark(storage, "isDarkMode", false);
  LevelScoreStore scores(storage);
  LogCapture log;
  EXPECT_EQ(hints.Value(), 3);
  EXPECT_FALSE(dark.Value());
  EXPECT_EQ(scores.GetLevelScore("pack1_1"), 0);
  // One error for each of the three reads above.
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
  scores.SetLevelScore("pack1_1", "pack1", 1);  // the table starts again and keeps what is won
  EXPECT_EQ(scores.GetLevelScore("pack1_1"), 1);
}

TEST_F(SavedValuesTest, ColoursAndDatesConvert) {
  SavedDataColorObject colour(storage, "colorText1", SerializedColor::From({1, 0.5f, 0, 1}));
  EXPECT_EQ(colour.Value()->ToColor(), Color(1, 0.5f, 0, 1));
  colour.SetValue(SerializedColor::From({2, -1, 0, 0.5f}));  // unclamped
  EXPECT_EQ(colour.Value()->ToColor(), Color(2, -1, 0, 0.5f));

  const auto stamp = DateTime::Make(2024, 2, 29, 23, 59, 58, 900).value();
  // The serialised date has six fields and ends at seconds, so the 900 milliseconds are dropped,
  // not rounded up to 59.
  EXPECT_EQ(SerializedDate::From(stamp)->ToDateTime(), DateTime::Of(2024, 2, 29, 23, 59, 58));
  // Impossible dates can be built and stored; the check comes with the conversion. Month 0 fails
  // it, and so does 29 February in 2023, which is not a leap year.
  EXPECT_THROW((SerializedDate{2024, 0, 1, 0, 0, 0}.ToDateTime()), std::out_of_range);
  EXPECT_THROW((SerializedDate{2023, 2, 29, 0, 0, 0}.ToDateTime()), std::out_of_range);
}

TEST_F(SavedValuesTest, UnresolvableStorageGivesDefaultsAndDropsWrites) {
  LogCapture log;
  SavedDataIntObject orphan(InterfaceObject<IDataStorage>{}, "k", 7);
  int raised = 0;
  orphan.OnDataObjectChanged.Subscribe([&] { ++raised; });
  // With no storage behind it the write is dropped and watchers are not told, so the next read
  // gives the default 7.
  orphan.SetValue(1);
  EXPECT_EQ(orphan.Value(), 7);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "IDataStorage cannot be null!"));
}

TEST_F(SavedValuesTest, MoneyStore) {
  MoneyStoreObject money(storage, "money", 10);
  int changes = 0;
  money.OnMoneyChanged().Subscribe([&] { ++changes; });
  money.AddMoney(5);
  EXPECT_EQ(money.Money(), 15);
  money.MaxMoney();
  // MaxMoney adds a million to the balance, 15 + 1000000, and does not set a fixed ceiling.
  EXPECT_EQ(money.Money(), 1000015);
  money.ResetMoney();
  // A reset goes to zero, not back to the starting 10.
  EXPECT_EQ(money.Money(), 0);
  // Adding, maximising and resetting raise one notification each.
  EXPECT_EQ(changes, 3);
}

TEST_F(SavedValuesTest, LevelScoresArePackProgress) {
  LevelScoreStore scores(storage);
  // An unknown pack is not an error: it has no passed levels and an empty current level.
  EXPECT_EQ(scores.GetLevelCountPassedOfPack("pack1"), 0);
  EXPECT_EQ(scores.LevelIsPlaying("pack1"), "");
  scores.SetLevelScore("pack1_1", "pack1", 1);
  // A repeated win must not count twice, so the pack stands at 2 after three calls.
  scores.SetLevelScore("pack1_1", "pack1", 1);  // won again
  scores.SetLevelScore("pack1_2", "pack1", 1);
  scores.SetLevelIsPlaying("pack1", "pack1_2");
  scores.SetLevelIsPlaying("pack1", "pack1_3");
  EXPECT_EQ(scores.GetLevelScore("pack1_1"), 1);
  EXPECT_EQ(scores.GetLevelScore("pack1_9"), 0);
  EXPECT_EQ(scores.GetLevelCountPassedOfPack("pack1"), 2);
  // The caller supplies the size of the pack: 2 passed levels complete a pack of 2 but not one of
  // 3.
  EXPECT_TRUE(scores.isPassedAllLevelsOfPack("pack1", 2));
  EXPECT_FALSE(scores.isPassedAllLevelsOfPack("pack1", 3));

  storage->SaveData(false);  // the tables were changed in place and still reach the file
  // A second storage on the same file name shares no memory with the first, so what it returns was
  // read from disk.
  LevelScoreStore reloaded(std::make_shared<JsonDataStorage>("values.json"));
  EXPECT_EQ(reloaded.GetLevelCountPassedOfPack("pack1"), 2);
  EXPECT_EQ(reloaded.LevelIsPlaying("pack1"), "pack1_3");
}

TEST_F(SavedValuesTest, DailyRecordsLiveInThePreferences) {
  LevelScoreStore scores(storage);
  EXPECT_EQ(LevelScoreStore::keyDate(DateTime::Of(2025, 1, 1)), "daily_challenge_010125");
  // The key is day, month and two-digit year: 5 March 2024 gives 050324, which the first date
  // could not show because its day and month are equal.
  EXPECT_EQ(LevelScoreStore::keyDate(DateTime::Of(2024, 3, 5)), "daily_challenge_050324");
  for (int d = 1; d <= 14; ++d) scores.SetIsDailyChallengePassed(DateTime::Of(2024, 2, d), true);
  EXPECT_EQ(runtime.prefs().GetInt("daily_challenge_140224"), 1);
  // The time of day plays no part in the key, so 18:00 finds the record set for that date.
  EXPECT_TRUE(scores.isDailyChallengePassed(DateTime::Of(2024, 2, 14, 18, 0, 0)));
  EXPECT_FALSE(scores.isDailyChallengePassed(DateTime::Of(2024, 2, 15)));
  // The result is a fraction of the whole month, not of the days up to the given date: February
  // 2024 has 29 days, so 14 passed give about 0.483.
  EXPECT_NEAR(scores.percentMonthlyPassed(DateTime::Of(2024, 2, 20)), 14.0f / 29.0f, 1e-6);
  EXPECT_FALSE(scores.monthlyChallengePassed(DateTime::Of(2024, 2, 1)));
  for (int d = 15; d <= 29; ++d) scores.SetIsDailyChallengePassed(DateTime::Of(2024, 2, d), true);
  EXPECT_EQ(scores.percentMonthlyPassed(DateTime::Of(2024, 2, 1)), 1.0f);
  EXPECT_TRUE(scores.monthlyChallengePassed(DateTime::Of(2024, 2, 1)));
  // Taking back a single day undoes the month, so its completion has to follow from the daily
  // records.
  scores.SetIsDailyChallengePassed(DateTime::Of(2024, 2, 1), false);
  EXPECT_FALSE(scores.monthlyChallengePassed(DateTime::Of(2024, 2, 1)));
}

// The runner belongs to the derived fixture, so it and its scene are destroyed before the storage
// in the base.
class ViewsTest : public SavedValuesTest {
 protected:
  // Adds a view on an entity of a running scene and returns it once it is active.
  template <class View>
  View* Spawn(std::function<void(View&)> configure) {
    View* view = nullptr;
    runner.engine().RegisterScene(0, [&](Scene& scene) {
      view = scene.Root().CreateChild("view")->AddComponent<View>();
      // The view is configured while the scene is being built, so its targets and subscribers are
      // in place when it first becomes active and reports.
      configure(*view);
    });
    runner.engine().LoadScene(0);
    runner.Step();
    return view;
  }
  HeadlessRunner runner;
};

TEST_F(ViewsTest, IntViewAddsDeltaToEveryCounter) {
  auto a = std::make_shared<SavedDataIntObject>(storage, "a", 0);
  auto b = std::make_shared<SavedDataIntObject>(storage, "b", 4);
  std::vector<std::vector<int32_t>> ints;
  std::vector<std::vector<std::string>> texts;
  Spawn<SavedIntObjectView>([&](SavedIntObjectView& v) {
    v.targets = {a, b};
    v.delta = 1;
    v.updateIntCallBack.Subscribe([&](std::vector<int32_t> values) { ints.push_back(values); });
    v.updateStringCallBack.Subscribe([&](std::vector<std::string> values) { texts.push_back(values); });
  });
  ASSERT_EQ(ints.size(), 1u);
  // The first report comes from activation alone, with the delta of 1 added to the stored 0 and 4.
  EXPECT_EQ(ints[0], (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(texts[0], (std::vector<std::string>{"1", "5"}));
  a->SetValue(-3);
  // A change to one target sends the full list again: -3 + 1 = -2 beside the unchanged 5.
  EXPECT_EQ(texts.back(), (std::vector<std::string>{"-2", "5"}));
}

TEST_F(ViewsTest, BoolViewFollowsEveryAssignmentWhileActiveOnly) {
  auto flag = std::make_shared<SavedDataBoolObject>(storage, "isDarkMode", true);
  std::vector<std::string> hooks;
  auto* view = Spawn<SavedBoolObjectView>([&](SavedBoolObjectView& v) {
    v.target = flag;
    v.onActive.Subscribe([&] { hooks.push_back("on"); });
    v.onInactive.Subscribe([&] { hooks.push_back("off"); });
  });
  flag->SetValue(true);  // same value: raised again
  // The first "on" comes from activation, the second from the assignment.
  EXPECT_EQ(hooks, (std::vector<std::string>{"on", "on"}));

  view->entity().SetActive(false);
  flag->SetValue(false);
  flag->SetValue(false);
  // Neither of the two assignments made while the entity was inactive reached the hooks.
  EXPECT_EQ(hooks.size(), 2u);
  view->entity().SetActive(true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"on", "on", "off"}));  // one catch-up on activation
}

TEST_F(ViewsTest, SingleValueViews) {
  auto count = std::make_shared<SavedDataIntObject>(storage, "hintCount", 3);
  auto name = std::make_shared<SavedDataStringObject>(storage, "lastPackIdPlaying", "pack1");
  auto day = std::make_shared<SavedDataDateObject>(storage, "currentDay", SerializedDate::From(DateTime::Of(2024, 3, 5)));
  auto colour = std::make_shared<SavedDataColorObject>(storage, "colorText1", SerializedColor::From({0, 0, 1, 1}));
  std::vector<int32_t> counts;
  std::vector<std::string> names;
  std::vector<DateTime> days;
  std::vector<Color> colours;
  HeadlessRunner& r = runner;
  r.engine().RegisterScene(0, [&](Scene& scene) {
    Entity* e = scene.Root().CreateChild("views");
    auto* v1 = e->AddComponent<SavedInt1ObjectView>();
    v1->target = count;
    v1->onChanged.Subscribe([&](int32_t v) { counts.push_back(v); });
    auto* v2 = e->AddComponent<SavedStringObjectView>();
    v2->target = name;
    v2->updateCallBack.Subscribe([&](std::string v) { names.push_back(v); });
    auto* v3 = e->AddComponent<SavedDateObjectView>();
    v3->target = day;
    v3->updateDateCallback.Subscribe([&](DateTime v) { days.push_back(v); });
    auto* v4 = e->AddComponent<SavedColorObjectView>();
    v4->target = colour;
    v4->updateColorCallback.Subscribe([&](Color v) { colours.push_back(v); });
  });
  // All four views become active here and report their starting values, the first entry of each
  // list below.
  r.engine().LoadScene(0);
  r.Step();
  count->AddInt(-1);
  name->SetValue("pack2");
  // Month 0 makes the conversion to DateTime throw, so the date callback is not run and the list
  // keeps its single entry.
  day->SetValue(std::make_shared<SerializedDate>(SerializedDate{2024, 0, 5, 0, 0, 0}));  // out of range: logged only
  colour->SetValue(SerializedColor::From({1, 0, 0, 1}));
  EXPECT_EQ(counts, (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(names, (std::vector<std::string>{"pack1", "pack2"}));
  EXPECT_EQ(days, (std::vector<DateTime>{DateTime::Of(2024, 3, 5)}));
  EXPECT_EQ(colours, (std::vector<Color>{Color(0, 0, 1, 1), Color(1, 0, 0, 1)}));
}

}  // namespace
}  // namespace onestroke
