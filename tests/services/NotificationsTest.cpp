// Reminders: the session log, folding and ranking, the chosen times and their fire times, each under its
// own identifier, on the desktop service that keeps them in a file and shows the due ones.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/notifications/DesktopNotifications.h"
#include "progress/storage/BinaryDataStorage.h"
#include "services/ServicesTestSupport.h"
#include "services/notifications/NotificationController.h"
#include "services/notifications/NotificationDailySchedule.h"
#include "support/TestSupport.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {
namespace {

// Drives the reminder code end to end on a clock the tests set, and checks what it leaves behind
// in the session log, the pending list and the file on disk. Most schedule tests wake a component,
// move the clock, pause the engine and then compare the stored sessions with the reminders they
// led to. The fixture shares one storage, one desktop service and one switch between runs, so a
// second run meets what the first one left. Other tests use the folding, the start controller, the
// desktop service and the reminder texts directly, including damaged and unreadable files.
constexpr double kDay = 24 * 3600;

// Length is given in minutes and stored in ticks, so At(9, 55, 5) is a session begun at 09:55 that
// lasted 300 seconds. The day matters only where a test mixes dates.
SessionData At(int hour, int minute, double minutes, int day = 20) {
  return {DateTime::Of(2026, 12, day, hour, minute, 0), SessionData::TicksOfSeconds(minutes * 60)};
}

// Records titles in the order they are shown, so a test can check both the order and that nothing
// is shown twice.
class CountingPresenter final : public INotificationPresenter {
 public:
  bool Show(const std::string& title, const std::string&) override {
    shown.push_back(title);
    return true;
  }
  std::vector<std::string> shown;
};

class ScheduleTest : public ::testing::Test {
 protected:
  ScheduleTest() { AppPaths::SetDataDir(runtime.dataDir()); }

  // The schedule of one run: an entity made inactive, configured, then woken (as the scene does).
  NotificationDailySchedule& Run(bool withSwitch = true) {
    // The new fixture is built before the former one is destroyed, and references returned by an
    // earlier Run() are dangling from here on.
    fixture = std::make_unique<test::EngineFixture>();
    Entity* e = fixture->runner.engine().CurrentScene()->Root().CreateChild("Schedule");
    // Inactive while the fields are filled in, because the component checks them when it wakes.
    // Leaving out the switch below is how a test provokes that check.
    e->SetActive(false);
    auto* s = e->AddComponent<NotificationDailySchedule>();
    s->dataStore = storage;
    s->notificationManager = &manager;
    s->notificationSetting = setting;
    s->instanceObject = &instance;
    if (withSwitch) s->enableNotification = &enabled;
    e->SetActive(true);
    return *s;
  }
  // Keeps the order of Pending(), so comparing whole vectors checks the order too, and any
  // leftover reminder makes the comparison fail.
  std::vector<DateTime> FireTimes() const {
    std::vector<DateTime> times;
    for (const auto& n : service.Pending()) times.push_back(n.fireTime);
    return times;
  }
  // Returns a copy, so later pauses do not change it. Something must have been stored under
  // "Sessions" first, since the null default would be dereferenced.
  SessionList Log() { return *storage->GetData<std::shared_ptr<SessionList>>("Sessions", nullptr); }

  // 09:55 is when each run starts unless a test moves the clock first, so it is also the time of
  // day under which the run's own session is logged.
  test::TestRuntime runtime{DateTime::Of(2026, 12, 20, 9, 55, 0)};
  std::shared_ptr<BinaryDataStorage> storage = std::make_shared<BinaryDataStorage>("GameData.dat");
  // No presenter is given: the schedule tests look at the pending list and never ask for due
  // reminders to be shown.
  DesktopNotifications service{runtime.dataDir() / "notifications.json", nullptr};
  NotificationManager manager{{"daily", "Daily reminders", 3, "A reminder"}, service};
  std::shared_ptr<CustomNotificationSetting> setting = [] {
    auto s = std::make_shared<CustomNotificationSetting>();
    // The first number of a range: the best ranked time is scheduled as 100 and the second as 101.
    s->pushId = 100;
    // English stands first on purpose, as the first entry serves languages that have none of their
    // own.
    s->pushSettings = {{static_cast<int>(Language::English), {{"Come back", "Draw a figure"}}},
                       {static_cast<int>(Language::French), {{"Revenez", "Dessinez"}}}};
    return s;
  }();
  NotificationDailyScheduleInstance instance;
  MemoryValue<bool> enabled{true};
  // Declared last and so destroyed first, while the manager, switch and instance object that the
  // component points to still exist.
  std::unique_ptr<test::EngineFixture> fixture;
};

// The log gets two default sessions of 3 minutes plus this run's 5 minutes. 09:55 is the longest
// and ranks first; of the equal defaults 12:30 wins over 20:30, and two times are the limit here.
// At 10:00 the time 09:55 has passed, so it moves to tomorrow, while 12:30 is still 150 minutes
// ahead.
TEST_F(ScheduleTest, FirstRunPausedAt10AfterFiveMinutes) {
  EXPECT_EQ(instance.Instance, &Run());
  runtime.clock().Set(DateTime::Of(2026, 12, 20, 10, 0, 0));
  fixture->runner.Pause();
  EXPECT_EQ(Log(), (SessionList{At(12, 30, 3), At(20, 30, 3), At(9, 55, 5)}));
  // The list runs by fire time, not by rank, which is why identifier 101 comes before 100.
  const auto pending = service.Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].fireTime, DateTime::Of(2026, 12, 20, 12, 30, 0));  // today's 12:30, chosen second
  EXPECT_EQ(pending[0].id, 101);
  EXPECT_EQ(pending[1].fireTime, DateTime::Of(2026, 12, 21, 9, 55, 0));   // tomorrow's 09:55, chosen first
  EXPECT_EQ(pending[1].id, 100);
  for (const auto& n : pending) {
    EXPECT_EQ(n.repeatSeconds, kDay);
    EXPECT_EQ(n.title, "Come back");
    EXPECT_EQ(n.channelId, "daily");
    EXPECT_EQ(n.smallIcon, "icon_0");
  }
}

TEST_F(ScheduleTest, WithoutItsSwitchItLogsAndSchedulesNothing) {
  LogCapture log;
  NotificationDailySchedule& schedule = Run(false);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'enableNotification' is not set"));
  EXPECT_EQ(instance.Instance, nullptr) << "asleep: nothing may reach it";
  fixture->runner.Pause();
  // Called directly as well, since scheduling can be asked for without a pause, and that way must
  // stay shut too.
  schedule.ScheduleNotice();
  EXPECT_TRUE(service.Pending().empty());
}

TEST_F(ScheduleTest, EveryPauseOfARunReplacesItsOneEntry) {
  Run();
  // Both times count from 09:55. The second pause must give 20 minutes, measured from the start of
  // the run: neither 15 since the last pause nor 25 as a sum.
  for (int minutes : {5, 20}) {
    runtime.clock().Set(DateTime::Of(2026, 12, 20, 9, 55, 0).AddSeconds(minutes * 60));
    fixture->runner.Pause();
    fixture->runner.Resume();
  }
  EXPECT_EQ(Log(), (SessionList{At(12, 30, 3), At(20, 30, 3), At(9, 55, 20)}));
}

TEST_F(ScheduleTest, SwitchedOffRecordsTheSessionButSchedulesNothing) {
  enabled.SetValue(false);
  Run();
  runtime.clock().Advance(300);
  fixture->runner.Pause();
  // Three entries are the two defaults and this run's session. The switch governs the reminders
  // only, so the habit is still known when it is turned on again.
  EXPECT_EQ(Log().size(), 3u);
  EXPECT_TRUE(service.Pending().empty());
}

TEST_F(ScheduleTest, ResetLeavesTheDefaultsAndStopsRecordingThisRun) {
  // Stored before Run(), so the component wakes with a log from earlier runs that the reset has to
  // discard.
  storage->SetData("Sessions", std::make_shared<SessionList>(SessionList{At(7, 0, 40), At(18, 0, 15)}));
  Run();
  instance.ResetNotice();
  runtime.clock().Advance(600);
  // Without the stop in recording, this pause would add a 10 minute session at 09:55 straight
  // after the reset.
  fixture->runner.Pause();
  EXPECT_EQ(Log(), (SessionList{At(12, 30, 3), At(20, 30, 3)}));
}

TEST_F(ScheduleTest, AShorterChoiceCancelsTheReminderOfTheFormerSecondTime) {
  auto& schedule = Run();
  runtime.clock().Advance(300);
  fixture->runner.Pause();
  ASSERT_EQ(service.Pending().size(), 2u);
  // Half an hour apart, the two sessions fold into 08:30 with 60 minutes, which leaves one time to
  // schedule.
  storage->SetData("Sessions", std::make_shared<SessionList>(SessionList{At(8, 0, 30), At(8, 30, 30)}));
  schedule.ScheduleNotice();  // both fold into one time
  // Identifier 100 is replaced by the new time, but nothing replaces 101. It repeats daily, so
  // without an explicit cancel it would go on firing at a time no longer chosen.
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].id, 100);
}

// Sessions less than 60 minutes apart by time of day become one: the lengths add up and the longer
// session gives the time. In the last case 09:00 and 09:50 give 09:50 with 15 minutes, and that is
// 50 minutes from 10:40, whose 20 minutes are longer, so all end at 10:40 with 35. 23:50 and 00:10
// lie 1420 minutes apart by this measure, and the result comes out sorted by time of day.
TEST(SessionFolding, ByTimeOfDay) {
  const struct {
    const char* name;
    SessionList sessions;
    SessionList folded;
  } cases[] = {
      {"two runs half an hour apart", {At(19, 10, 20), At(19, 40, 30)}, {At(19, 40, 50)}},
      {"equal lengths keep the later one's time", {At(19, 40, 10), At(19, 10, 10)}, {At(19, 40, 20)}},
      {"days do not matter", {At(8, 0, 5, 1), At(8, 20, 10, 19)}, {At(8, 20, 15, 19)}},
      {"no wrap at midnight", {At(23, 50, 5), At(0, 10, 5)}, {At(0, 10, 5), At(23, 50, 5)}},
      {"exactly an hour stays apart", {At(9, 0, 5), At(10, 0, 5)}, {At(9, 0, 5), At(10, 0, 5)}},
      {"folding goes on", {At(9, 0, 5), At(9, 50, 10), At(10, 40, 20)}, {At(10, 40, 35)}},
  };
  for (const auto& c : cases) EXPECT_EQ(NotificationDailySchedule::SimplerData(c.sessions, 60), c.folded) << c.name;
}

TEST_F(ScheduleTest, TimesTooCloseAreSkippedAndSoonTimesMoveToTomorrow) {
  auto& schedule = Run();
  // 12:00 ranks first; 13:30 is 90 minutes from it and skipped; 18:00 is next.
  // Now is 09:55: 10:25 (30 min away) goes to tomorrow, 10:56 (61 min away) stays today.
  const struct {
    SessionList sessions;
    std::vector<DateTime> fires;
  } cases[] = {
      {{At(12, 0, 50), At(13, 30, 40), At(18, 0, 30)},
       {DateTime::Of(2026, 12, 20, 12, 0, 0), DateTime::Of(2026, 12, 20, 18, 0, 0)}},
      {{At(10, 25, 50)}, {DateTime::Of(2026, 12, 21, 10, 25, 0)}},
      {{At(10, 56, 50)}, {DateTime::Of(2026, 12, 20, 10, 56, 0)}},
  };
  // The rounds share one service: the first leaves two reminders and the second expects one, so
  // each call must also drop what the round before had scheduled.
  for (const auto& c : cases) {
    storage->SetData("Sessions", std::make_shared<SessionList>(c.sessions));
    schedule.ScheduleNotice();
    EXPECT_EQ(FireTimes(), c.fires);
  }
}

TEST_F(ScheduleTest, TextsInTheDeviceLanguageElseTheFirstEntry) {
  for (auto [locale, title] : {std::pair{"fr_FR", "Revenez"}, std::pair{"ja_JP", "Come back"}}) {
    // Set before Run(), so the schedule wakes with this locale. The setting has no Japanese entry,
    // hence the English title for ja_JP.
    runtime.device().locale = locale;
    storage->SetData("Sessions", std::make_shared<SessionList>(SessionList{At(18, 0, 50)}));
    Run().ScheduleNotice();
    // The second round still finds one reminder, because the 18:00 time is scheduled under the
    // same identifier and replaces the French one.
    ASSERT_EQ(service.Pending().size(), 1u);
    EXPECT_EQ(service.Pending()[0].title, title) << locale;
  }
}

TEST(NotificationController, RegistersTheChannelOnceAndCancelsEverythingAtStart) {
  test::TestRuntime runtime;
  DesktopNotifications service(runtime.dataDir() / "notifications.json", nullptr);
  // Identifier 7 is outside the range the schedule uses, so it goes only if the start cancels
  // everything and not just known reminders.
  service.Schedule({7, "daily", "Old", "", "", "", DateTime::Of(2026, 12, 24, 9, 0, 0), kDay});
  NotificationManager manager({"daily", "Daily reminders", 3, "A reminder"}, service);
  // Both starts share the runtime's preferences, so the second one meets the flag that the first
  // has set.
  for (int start = 0; start < 2; ++start) {
    test::EngineFixture fx;
    Entity* e = fx.runner.engine().CurrentScene()->Root().CreateChild("Controller");
    e->SetActive(false);
    e->AddComponent<NotificationController>()->notificationManager = &manager;
    e->SetActive(true);
    EXPECT_TRUE(service.Pending().empty());
  }
  EXPECT_EQ(runtime.prefs().GetInt("CreatedAndroidChannelNotification"), 1);
  const auto file = DesktopNotifications::Read(runtime.dataDir() / "notifications.json");
  ASSERT_EQ(file.channels.size(), 1u);
  EXPECT_EQ(file.channels[0], (NotificationChannel{"daily", "Daily reminders", 3, "A reminder"}));
}

TEST(DesktopNotifications, KeepsItsListOnDiskAndShowsWhatFallsDue) {
  test::TestRuntime runtime;
  const auto file = runtime.dataDir() / "notifications.json";
  auto presenter = std::make_shared<CountingPresenter>();
  {
    // The inner scope ends this service before the next is built on the same file, so the second
    // can know the reminders only from disk.
    DesktopNotifications service(file, presenter);
    service.Schedule({1, "daily", "Daily", "", "", "", DateTime::Of(2026, 12, 20, 9, 0, 0), kDay});
    service.Schedule({2, "daily", "Once", "", "", "", DateTime::Of(2026, 12, 20, 8, 0, 0), std::nullopt});
    service.Schedule({1, "daily", "Daily", "", "", "", DateTime::Of(2026, 12, 20, 9, 30, 0), kDay});  // replaces
  }
  DesktopNotifications service(file, presenter);
  ASSERT_EQ(service.Pending().size(), 2u);
  service.ShowDue(DateTime::Of(2026, 12, 20, 7, 59, 0));
  EXPECT_TRUE(presenter->shown.empty());
  // The daily reminder was due at 09:30 on the 20th, 21st and 22nd. It shows a single time and
  // moves on to the first 09:30 after now, on the 23rd, while the one without a repeat leaves the
  // list.
  service.ShowDue(DateTime::Of(2026, 12, 22, 10, 0, 0));  // two days late: each shows once
  EXPECT_EQ(presenter->shown, (std::vector<std::string>{"Once", "Daily"}));
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].fireTime, DateTime::Of(2026, 12, 23, 9, 30, 0));
  // Showing must save as well; otherwise the next start would load the old fire times and show the
  // same reminders again.
  EXPECT_EQ(DesktopNotifications::Read(file).pending, service.Pending());
}

TEST(DesktopNotifications, ADamagedFileIsSetAsideAndTheListStartsEmpty) {
  test::TestRuntime runtime;
  const auto file = runtime.dataDir() / "notifications.json";
  // Some texts break the JSON itself, others are well formed but hold a wrong type or a number out
  // of range. 4294967297 is 2^32 + 1 and would turn into identifier 1 if cut to 32 bits. The last
  // text is ordinary apart from its size, as the padding alone reaches the limit.
  const std::string cases[] = {
      R"({"channels": [], "pending": [{"id": "x"}]})", R"({"channels": [)",
      R"({"channels": )" + test::NestedJson() + R"(, "pending": []})",
      R"({"channels": [], "pending": [{"id": 1, "fireTime": "2026-12-20T09:00:00", "repeatSeconds": 1e300}]})",
      R"({"channels": [], "pending": [{"id": 2.2e76, "fireTime": "2026-12-20T09:00:00"}]})",
      R"({"channels": [], "pending": [{"id": 4294967297, "fireTime": "2026-12-20T09:00:00"}]})",
      R"({"channels": [{"id": "daily", "importance": 1e40}], "pending": []})",
      R"({"channels": [], "pending": [], "pad": ")" + std::string(kMaxServiceFileBytes, ' ') + "\"}",
  };
  for (const auto& damaged : cases) {
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the service reads it.
    std::ofstream(file) << damaged;
    LogCapture log;
    DesktopNotifications service(file, nullptr);
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Damaged notification file"));
    EXPECT_TRUE(std::filesystem::exists(runtime.dataDir() / "notifications.json.corrupt"));
    // Removed so that the next round's check can only succeed through its own file.
    std::filesystem::remove(runtime.dataDir() / "notifications.json.corrupt");
  }
}

TEST(DesktopNotifications, AnUnreadableFileIsKeptAndNeverSavedOver) {
  test::TestRuntime runtime;
  const auto file = runtime.dataDir() / "notifications.json";
  std::filesystem::create_symlink("notifications.json", file);  // a link to itself: there, but unreadable
  LogCapture log;
  DesktopNotifications service(file, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read notification file " + file.string()));
  // The reminder is accepted, but writing it would replace a file whose contents were never seen,
  // so the service refuses to save and logs that.
  service.Schedule({1, "daily", "Daily", "", "", "", DateTime::Of(2026, 12, 20, 9, 0, 0), kDay});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Not saving reminders"));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  // symlink_status does not follow links. Had the link been renamed, it would point to a name that
  // is gone, and a plain exists() would answer false and hide the rename.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(runtime.dataDir() / "notifications.json.corrupt")));
  EXPECT_TRUE(DesktopNotifications::Read(file).unreadable);
}

TEST_F(ScheduleTest, AtTheCalendarsLastDayRemindersStayInsideIt) {
  // At 22:05 the logged 22:00 and both defaults have passed, so each chosen time wants to move to
  // tomorrow, a day the calendar does not have.
  runtime.clock().Set(DateTime::Of(9999, 12, 31, 22, 0, 0));
  Run();
  runtime.clock().Advance(300);
  fixture->runner.Pause();
  ASSERT_FALSE(service.Pending().empty());
  for (const auto& n : service.Pending()) EXPECT_LE(n.fireTime, DateTime::Latest()) << n.fireTime.ToIsoString();
  LogCapture log;
  // A second service on the same file shows that these extreme dates also survive being written
  // and parsed again, without being taken for damage.
  DesktopNotifications reread(runtime.dataDir() / "notifications.json", nullptr);
  EXPECT_EQ(reread.Pending(), service.Pending());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ScheduleTest, AClockSetBackDuringTheRunRecordsNoNegativeLength) {
  Run();
  runtime.clock().Set(DateTime::Of(2026, 12, 20, 9, 0, 0));  // 55 minutes before the run began
  // The plain difference would be minus 55 minutes. A negative length would spoil both ranking and
  // the sums made when folding.
  fixture->runner.Pause();
  for (const auto& session : Log()) EXPECT_GE(session.lengthTicks, 0) << session.time.ToIsoString();
}

// Empty reminder lists are a setup fault: an error line, and the text keys show instead of a crash.
TEST(CustomNotificationSetting, EmptyListsLogAndGiveTheTextKeys) {
  LogCapture log;
  const CustomNotificationSetting none;
  // Asks for French but gets an English entry, since with no list there is not even a first entry
  // to fall back on.
  const PushSettingForLanguage& entry = none.GetPushSetting(Language::French);
  EXPECT_EQ(entry.language, static_cast<int>(Language::English));
  const PushSettingForLanguage empty;
  const PushSetting& pick = empty.GetRandomSetting();
  EXPECT_EQ(pick.title, "notifications.reminder1Title");
  EXPECT_EQ(pick.text, "notifications.reminder1Text");
  // Exactly one error for each of the two lookups.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CustomNotificationSetting.pushSettings"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PushSettingForLanguage.settings"));
}

TEST(CustomNotificationSetting, ShippedTextsGiveEveryLanguageItsReminders) {
  TextLocalizeStore texts(test::ContentDir() / "texts");
  const auto setting = CustomNotificationSetting::FromTexts(texts, 100);
  ASSERT_FALSE(setting->pushSettings.empty());
  // The order of the list matters: its first entry serves languages without their own, as Thai
  // shows at the end.
  EXPECT_EQ(setting->pushSettings[0].language, static_cast<int>(Language::English));
  for (Language language : {Language::English, Language::Vietnamese, Language::Japanese}) {
    const auto& entry = setting->GetPushSetting(language);
    EXPECT_EQ(entry.language, static_cast<int>(language));
    EXPECT_GE(entry.settings.size(), 2u);
    for (const auto& pick : entry.settings) {
      EXPECT_FALSE(pick.title.empty());
      EXPECT_FALSE(pick.text.empty());
    }
  }
  EXPECT_EQ(setting->GetPushSetting(Language::Thai).language, static_cast<int>(Language::English));
}

}  // namespace
}  // namespace onestroke
