// Events, dates, preferences and file helpers of the engine core.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Pins down the core helpers that the engine builds on: events and their subscription handles,
// calendar dates, capped JSON reading, saved preferences, and file reads, writes and locks. Much
// of it is about bad input, which should end in a clamped value, an error line or a file set
// aside. Preferences reads its file when constructed and writes it on Save, so the tests build a
// second object to see what was stored. TempDir gives a test its own folder, and LogCapture
// collects the lines logged while it is in scope.
TEST(Event, RunsInSubscriptionOrderUntilEachHandleGoes) {
  Event<int> event;
  std::vector<std::string> calls;
  // Subscribe leaves no handle to hold, so this handler stays for the life of the event; Connect
  // ties a handler to the handle it returns.
  event.Subscribe([&](int v) { calls.push_back("wired:" + std::to_string(v)); });
  Subscription a = event.Connect([&](int v) { calls.push_back("a:" + std::to_string(v)); });
  {
    Subscription b = event.Connect([&](int v) { calls.push_back("b:" + std::to_string(v)); });
    Subscription moved = std::move(a);  // the subscription follows its handle
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"wired:7", "a:7", "b:7"}));
    // Moved back before the block closes; otherwise this subscription would end there together
    // with b.
    a = std::move(moved);
  }
  calls.clear();
  event.Raise(1);  // b went with its scope
  EXPECT_EQ(calls, (std::vector<std::string>{"wired:1", "a:1"}));
  EXPECT_TRUE(a.Active());
  a.Reset();
  // Resetting an empty handle does nothing, so owners need not check Active first.
  a.Reset();
  EXPECT_FALSE(a.Active());
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, HandleOutlivingItsEventIsHarmless) {
  Subscription outlives;
  {
    Event<> event;
    outlives = event.Connect([] {});
    EXPECT_TRUE(outlives.Active());
  }
  // The handle was not touched in between: the end of the event alone makes it inactive.
  EXPECT_FALSE(outlives.Active());
  outlives.Reset();  // the event is gone: nothing to reach
}

TEST(Event, ChangesDuringRaiseApplyFromTheNextRaise) {
  Event<> event;
  int runsOfSecond = 0, runsOfLate = 0;
  Subscription second, late;
  // Connected before second, so it runs first and resets second while the raise is still on its
  // way there.
  Subscription first = event.Connect([&] {
    second.Reset();
    // The guard keeps the second raise from replacing the handle made in the first.
    if (!late.Active()) late = event.Connect([&] { ++runsOfLate; });
  });
  second = event.Connect([&] { ++runsOfSecond; });
  event.Raise();
  EXPECT_EQ(runsOfSecond, 1);  // removed during the raise: still runs for it
  EXPECT_EQ(runsOfLate, 0);    // added during the raise: waits for the next
  event.Raise();
  EXPECT_EQ(runsOfSecond, 1);
  EXPECT_EQ(runsOfLate, 1);
  Event<> empty;
  empty.Raise();  // nothing subscribed: nothing happens
}

TEST(Event, CopyKeepsTheWiringButNotTheOwnedSubscriptions) {
  Event<> original;
  int wired = 0, owned = 0;
  original.Subscribe([&] { ++wired; });
  Subscription handle = original.Connect([&] { ++owned; });
  Event<> copy = original;
  // The copied handler still refers to the same counter, so raising the copy counts in wired.
  copy.Raise();
  EXPECT_EQ(wired, 1);
  EXPECT_EQ(owned, 0);
  Subscription copied = handle;  // a copied handle holds nothing
  EXPECT_FALSE(copied.Active());
  original.Raise();
  EXPECT_EQ(owned, 1);
  // Clear drops both kinds of handler. The raise before it brought wired to 2 and owned to 1, and
  // the raise after it changes neither.
  original.Clear();
  original.Raise();
  EXPECT_EQ(wired, 2);
  EXPECT_EQ(owned, 1);
}

TEST(DateTime, CalendarArithmeticAndFormatting) {
  const auto d = DateTime::Of(2024, 2, 28, 23, 59, 30);
  EXPECT_EQ(d.AddDays(1).Format("dd/MM/yyyy"), "29/02/2024");
  EXPECT_EQ(d.AddDays(2).Format("ddMMyy"), "010324");
  // 23:59:30 plus 45 seconds passes midnight into the leap day, at 00:00:15.
  EXPECT_EQ(d.AddSeconds(45).ToIsoString(), "2024-02-29T00:00:15");
  // February has no 31st, so the day is cut to the month's last one, 29 in a leap year.
  EXPECT_EQ(DateTime::Of(2024, 1, 31).AddMonths(1).Day(), 29);
  EXPECT_EQ(DateTime::Of(2026, 12, 23).GetDayOfWeek(), DayOfWeek::Wednesday);
  // Make gives back nothing for a date that does not exist, here month 0 and then 29 February of a
  // common year.
  EXPECT_FALSE(DateTime::Make(2023, 0, 1));
  EXPECT_FALSE(DateTime::Make(2023, 2, 29));
  EXPECT_EQ(DateTime::ParseIso("2026-12-23T10:11:12")->Second(), 12);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
  const DateTime last = DateTime::Latest();
  EXPECT_EQ(last.ToIsoString(), "9999-12-31T23:59:59");
  const DateTime mid = DateTime::Of(2026, 6, 15, 12, 0, 0);
  // Results beyond either end stop there instead of wrapping round, and NaN leaves the date as it
  // was. A day after 31 December 9999 at 09:00 gives the last second of that day, while counting
  // days from the epoch stops at its midnight.
  const struct {
    const char* name;
    DateTime got;
    DateTime expected;
  } cases[] = {
      {"seconds past the end", mid.AddSeconds(1e300), last},
      {"seconds before the start", mid.AddSeconds(-1e300), DateTime{}},
      {"infinite seconds", mid.AddSeconds(std::numeric_limits<double>::infinity()), last},
      {"NaN seconds", mid.AddSeconds(std::numeric_limits<double>::quiet_NaN()), mid},
      {"a day after the last", DateTime::Of(9999, 12, 31, 9, 0, 0).AddDays(1), last},
      {"a day before the first", DateTime{}.AddDays(-1), DateTime{}},
      {"any number of days", mid.AddDays(std::numeric_limits<int64_t>::max()), last},
      {"any number of days back", mid.AddDays(std::numeric_limits<int64_t>::min()), DateTime{}},
      {"a month after the last", DateTime::Of(9999, 12, 1).AddMonths(1), last},
      {"two years before year 1", DateTime::Of(1, 6, 1).AddMonths(-24), DateTime{}},
      {"far days from the epoch", DateTime::FromDaysSinceEpoch(int64_t{1} << 40), DateTime::Of(9999, 12, 31)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name << ": " << c.got.ToIsoString();
  EXPECT_EQ(DateTime::Of(9999, 12, 31).AddDays(-1).ToIsoString(), "9999-12-30T00:00:00");  // inside: as ever
}

TEST(JsonInput, NestingAndLengthBeyondTheCapsAreRefused) {
  EXPECT_THROW(ParseJsonInput(test::NestedJson()), JsonInputError);
  EXPECT_THROW(ParseJsonInput(test::NestedJson(kJsonMaxDepth + 1)), JsonInputError);
  // The cap itself is still accepted and one level more is refused. The size is 1 because the
  // outermost array holds just the next one.
  EXPECT_EQ(ParseJsonInput(test::NestedJson(kJsonMaxDepth)).size(), 1u);
  // The text is six bytes long against a cap of five.
  EXPECT_THROW(ParseJsonInput("[1, 2]", 5), JsonInputError);
  // Broken syntax keeps the JSON library's own exception type, so it can be told from input that
  // went over a cap.
  EXPECT_THROW(ParseJsonInput("{oops"), nlohmann::json::parse_error);
  std::string error;
  EXPECT_FALSE(TryParseJsonInput(R"({"a": )" + test::NestedJson() + "}", &error));
  EXPECT_NE(error.find("deeper than"), std::string::npos) << error;

  // Values in log lines stay short, whatever the input holds.
  EXPECT_EQ(JsonForLog(ParseJsonInput(test::NestedJson(10))), "an array of 1");
  // The 5000 characters are cut to a result of 45.
  EXPECT_EQ(JsonForLog(nlohmann::json(std::string(5000, 'x'))).size(), 45u);
  EXPECT_EQ(JsonForLog(nlohmann::json(1.5)), "1.5");
}

TEST(Preferences, PersistsAndSetsDamagedFileAside) {
  test::TempDir dir;
  {
    Preferences prefs(dir / "prefs.json");
    prefs.SetInt("n", 5);
    prefs.SetString("s", "Japanese");
    prefs.Save();
  }
  Preferences again(dir / "prefs.json");
  EXPECT_EQ(again.GetInt("n"), 5);
  EXPECT_EQ(again.GetString("s"), "Japanese");
  EXPECT_EQ(again.GetInt("missing", -1), -1);

  std::ofstream(dir / "prefs.json") << "{ not json";
  // Started after the normal save and load, so the count below covers the damaged file alone.
  LogCapture log;
  Preferences damaged(dir / "prefs.json");
  EXPECT_FALSE(damaged.HasKey("n"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  // The damaged bytes are kept under another name, so the next save cannot destroy them.
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.corrupt"));
}

TEST(Preferences, TooDeepOrTooLargeIsDamagedAndSetAside) {
  // Both texts are well-formed JSON. The first breaks the depth cap; the second is shallow, but
  // its one string already fills the size cap.
  const std::string cases[] = {
      R"({"int": )" + test::NestedJson() + R"(, "string": {}})",
      R"({"int": {"n": 1}, "string": {"s": ")" + std::string(kMaxSaveFileBytes, 'x') + "\"}}",
  };
  for (const auto& bytes : cases) {
    test::TempDir dir;
    std::ofstream(dir / "prefs.json") << bytes;
    LogCapture log;
    Preferences prefs(dir / "prefs.json");
    EXPECT_FALSE(prefs.HasKey("n"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged")) << bytes.size();
    // The copy set aside has the full size, so nothing was cut off, even from the file that is too
    // large.
    EXPECT_EQ(test::ReadText(dir / "prefs.json.corrupt").size(), bytes.size());
    // After a damaged load the object starts empty but works, and its next save writes a new file
    // under the original name.
    prefs.SetInt("n", 2);
    prefs.Save();
    EXPECT_EQ(Preferences(dir / "prefs.json").GetInt("n"), 2);
  }
}

TEST(Preferences, TextThatIsNotUtf8IsRefused) {
  test::TempDir dir;
  Preferences prefs(dir / "prefs.json");
  EXPECT_TRUE(prefs.SetString("language", "Japanese"));
  LogCapture log;
  // The literals are split after some escapes because a hex escape takes in every hex digit that
  // follows, and the "a" of "ais" is one.
  for (const char* bad : {"\xff", "Fran\xe7" "ais", "\xc3", "\xed\xa0\x80", "\xc0\xaf"})
    EXPECT_FALSE(prefs.SetString("language", bad)) << bad;
  EXPECT_EQ(log.Count(LogLevel::Error), 5u);
  EXPECT_TRUE(prefs.SetString("name", "Fran\xc3\xa7" "ais \xe6\x97\xa5\xf0\x9f\x98\x80"));
  prefs.Save();
  Preferences again(dir / "prefs.json");
  // A refused value leaves the one set before it in place.
  EXPECT_EQ(again.GetString("language"), "Japanese");
  EXPECT_EQ(again.GetString("name"), "Fran\xc3\xa7" "ais \xe6\x97\xa5\xf0\x9f\x98\x80");
}

TEST(Preferences, AnUnreadableFileIsNeverSavedOver) {
  test::TempDir dir;
  const auto file = dir / "prefs.json";
  std::filesystem::create_symlink("prefs.json", file);  // a link to itself: there, but it cannot be opened
  LogCapture log;
  Preferences prefs(file);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read preferences file " + file.string()));
  // The value can still be set, but it lives in memory alone, as Save declines to write.
  prefs.SetInt("daily_challenge_010126", 1);
  prefs.Save();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Not saving preferences"));
  // An atomic save would have put a regular file in place of the link, so the link still being
  // there shows that nothing was written.
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  // A file that cannot be read is not treated as damaged: its contents are unknown, so it stays
  // where it is.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
}

TEST(Preferences, NumbersThatDoNotFitTheirKindAreLeftOutAndTheRestKept) {
  test::TempDir dir;
  // Each bad entry fails in its own way: 4294967296 is 2^32, beyond a 32-bit int, 1.5 has a
  // fraction, 1e39 exceeds the largest float and "a" is no number.
  std::ofstream(dir / "prefs.json") << R"({"int": {"ok": 3, "big": 4294967296, "max": 18446744073709551615,
    "half": 1.5, "huge": 1e300}, "float": {"x": 0.5, "beyond": 1e39, "word": "a"}, "string": {"s": "t"}})";
  LogCapture log;
  Preferences prefs(dir / "prefs.json");
  EXPECT_EQ(prefs.GetInt("ok"), 3);
  // 0.5 has an exact binary form, so plain equality holds after the round trip through text.
  EXPECT_EQ(prefs.GetFloat("x"), 0.5f);
  EXPECT_EQ(prefs.GetString("s"), "t");
  for (const char* key : {"big", "max", "half", "huge", "beyond", "word"}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"" + std::string(key) + "\" is ")) << key;
  }
  // Single bad entries do not make the whole file damaged, so it is not set aside.
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.corrupt"));

  // Infinity has no JSON form: it is refused, so the file still reads back whole.
  log.Clear();
  prefs.SetFloat("x", std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs.GetFloat("x"), 0.5f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  prefs.SetInt("ok", 4);
  prefs.Save();
  Preferences again(dir / "prefs.json");
  EXPECT_EQ(again.GetInt("ok"), 4);
  EXPECT_EQ(again.GetFloat("x"), 0.5f);
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.corrupt"));
}

TEST(AppPaths, WithoutHomeThePlatformsDataFolderIsUsed) {
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied before the variables are removed, since changing the environment may invalidate the
  // pointers that getenv returned.
  const std::string savedHome = home ? home : "", savedXdg = xdg ? xdg : "";
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  AppPaths::SetPlatformDataDir("/platform/prefs/onestroke");
  const auto dataDir = AppPaths::DataDir();
  // The setting is shared by the whole process, so it is emptied again for the tests that follow.
  AppPaths::SetPlatformDataDir({});
  // Put back only if it was set before: an empty variable is not the same as none.
  if (home) ::setenv("HOME", savedHome.c_str(), 1);
  if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  // Comes after the environment is restored, because skipping leaves the test at this line.
  if (AppPaths::DataDirChosen()) GTEST_SKIP() << "a data folder is chosen for the tests";
  EXPECT_EQ(dataDir, "/platform/prefs/onestroke");
}

TEST(Files, AtomicWriteReplacesWholeFileAndKeepsFewCorruptCopies) {
  test::TempDir dir;
  const auto file = dir / "data.bin";
  ASSERT_EQ(WriteFileAtomic(file, "first"), "");
  ASSERT_EQ(WriteFileAtomic(file, "second"), "");
  EXPECT_EQ(*ReadFile(file, kMaxSaveFileBytes), "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary file left
  // Five files are set aside with room for three. The newest, v4, takes the plain .corrupt name,
  // v2 has moved back to .corrupt.2, and v0 and v1 are gone.
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(WriteFileAtomic(file, "v" + std::to_string(i)), "");
    MoveAsideCorrupt(file, 3);
  }
  EXPECT_EQ(*ReadFile(file.string() + ".corrupt", kMaxSaveFileBytes), "v4");
  EXPECT_EQ(*ReadFile(file.string() + ".corrupt.2", kMaxSaveFileBytes), "v2");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt.3"));
}

TEST(Files, ReadsOnlyRegularFilesUpToTheirCap) {
  test::TempDir dir;
  std::ofstream(dir / "small") << "12345";
  ::mkfifo((dir / "pipe").c_str(), 0600);  // opening it to read would wait for a writer
  const struct {
    std::filesystem::path path;
    // A missing file has its own state and no error text, so a first start can be told from a file
    // that is there but cannot be read.
    FileRead::State state;
    const char* error;
  } cases[] = {
      {dir / "small", FileRead::State::Read, ""},
      {dir / "missing", FileRead::State::Missing, ""},
      {"/dev/zero", FileRead::State::Unreadable, "not a regular file"},
      {dir / "pipe", FileRead::State::Unreadable, "not a regular file"},
      {dir.path(), FileRead::State::Unreadable, "not a regular file"},
  };
  for (const auto& c : cases) {
    const FileRead read = ReadFileChecked(c.path, 5);
    EXPECT_EQ(read.state, c.state) << c.path;
    EXPECT_EQ(read.error, c.error) << c.path;
  }
  // A cap equal to the size passes, as 5 does above; one byte less is refused, and no partial
  // content is handed back.
  EXPECT_EQ(ReadFileChecked(dir / "small", 4).state, FileRead::State::TooLarge);
  EXPECT_EQ(ReadFileChecked(dir / "small", 4).bytes, "");
  EXPECT_EQ(ReadFile(dir / "small", 5), "12345");
  EXPECT_EQ(ReadFile("/dev/zero", kMaxSaveFileBytes), std::nullopt);
}

TEST(Files, AtomicWriteNeverWritesThroughWhatIsPlantedAtItsTemporaryName) {
  test::TempDir dir;
  const auto file = dir / "GameData.dat";
  // Must match the name the atomic write gives its temporary file: the file's own name, the
  // process id and ".tmp".
  const auto temp = dir / ("GameData.dat." + std::to_string(::getpid()) + ".tmp");
  std::ofstream(dir / "other") << "keep me";
  std::filesystem::create_symlink(dir / "other", temp);
  ASSERT_EQ(WriteFileAtomic(file, "save"), "");
  // Opening the temporary name without care would follow the link and overwrite this file.
  EXPECT_EQ(test::ReadText(dir / "other"), "keep me");
  EXPECT_EQ(test::ReadText(file), "save");
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  // symlink_status looks at the link itself; asking about the path would follow it and overlook
  // one whose target is gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp)));
}

TEST(Files, StaleTemporaryFilesOfOurOwnNamingAreRemoved) {
  test::TempDir dir;
  for (const char* name : {"GameData.dat.4242.tmp", "prefs.json.17.tmp", "GameData.dat", "notes.tmp", "a.b.tmp", "x.12.tmp.keep"})
    std::ofstream(dir / name) << "x";
  // Only names ending in a dot, digits and ".tmp" go, which fits 4242 and 17. "notes.tmp" has no
  // number, "a.b.tmp" has a letter in its place, and "x.12.tmp.keep" ends differently.
  EXPECT_EQ(RemoveStaleTempFiles(dir.path()), 2);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"GameData.dat", "a.b.tmp", "notes.tmp", "x.12.tmp.keep"}));
}

TEST(Files, OneHolderOfTheDataFolderLockAtATime) {
  test::TempDir dir;
  {
    FolderLock first(dir.path());
    EXPECT_EQ(first.state(), FolderLock::State::Held);
    FolderLock second(dir.path());  // its own open file: refused as another process would be
    EXPECT_EQ(second.state(), FolderLock::State::Busy);
    // With true as second argument the lock file is not created, but one that is there and held
    // still counts as busy.
    FolderLock onlyIfThere(dir.path(), true);
    EXPECT_EQ(onlyIfThere.state(), FolderLock::State::Busy);
  }
  EXPECT_EQ(FolderLock(dir.path()).state(), FolderLock::State::Held);  // released with its holder
  test::TempDir never;
  // With no lock file in the folder there is nobody to wait for: the state is Held, and the next
  // line checks that no file was made.
  EXPECT_EQ(FolderLock(never.path(), true).state(), FolderLock::State::Held);
  EXPECT_FALSE(std::filesystem::exists(never / FolderLock::kFileName));
  // The folder itself does not exist, which is reported as Failed and not as Busy.
  EXPECT_EQ(FolderLock(never / "missing").state(), FolderLock::State::Failed);
}

}  // namespace
}  // namespace onestroke
