// The game session and the play-screen status on the real play field: next and previous unwon levels,
// the win's next level, the last level played, daily-challenge levels and days, the status values.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <tuple>

#include "app/MainSceneBuilder.h"
#include "app/PlayStores.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/board/Way.h"
#include "puzzle/play/StrokeModel.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/play/GameView.h"
#include "puzzle/session/GameStatusUpdater.h"
#include "puzzle/session/GameViewInstance.h"
#include "puzzle/session/OpenLastLevelController.h"
#include "support/TestSupport.h"
#include "widgets/toast/ToastEvent.h"

namespace onestroke {
namespace {

// A pack of `count` two-dot levels named <id>_<index>.
PackPtr MakePack(const std::string& id, int count) {
  // The ids in txtLevelsInfo carry the pack prefix while the assets are named without it:
  // MakePack("p", 2) lists "p_L0,p_L1," and stores assets L0 and L1. Tests look levels and scores
  // up by the prefixed form, such as "p_L0".
  auto pack = std::make_shared<LevelDataObject>();
  pack->originalId = id;
  for (int i = 0; i < count; ++i) {
    const std::string name = fmt::format("L{}", i);
    pack->txtLevelsInfo += fmt::format("{}_{},", id, name);
    pack->txtLevelAssets.push_back(
        {name, R"({"hinh":{"height":0,"width":130},"canh":[{"id":1,"from":"a","to":"b"}],)"
               R"("dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":130,"y":0}]})", {}});
  }
  return pack;
}

// A pack of chains of dots, one level per entry of `edgeCounts`; when `marked`, a chain's first edge is
// one-way and its second is drawn twice (two copies, a badge).
PackPtr MakeChainPack(const std::vector<std::pair<int, bool>>& levels) {
  auto pack = std::make_shared<LevelDataObject>();
  pack->originalId = "chains";
  for (size_t l = 0; l < levels.size(); ++l) {
    const auto [edgeCount, marked] = levels[l];
    // The dot list starts with d0 already in it, so each later dot can be appended with a leading
    // comma. A chain of n edges ends up with n + 1 dots.
    std::string edges, dots = R"({"id":"d0","x":0,"y":0})";
    for (int i = 0; i < edgeCount; ++i) {
      // Neighbouring dots are 130 level units apart, which is one board unit, so a chain of 40
      // edges is 40 board units wide.
      dots += fmt::format(R"(,{{"id":"d{}","x":{},"y":0}})", i + 1, 130 * (i + 1));
      const std::string extra = !marked ? "" : i == 0 ? R"(,"lock":true)" : i == 1 ? R"(,"repeat":2)" : "";
      const std::string edge = fmt::format(R"({{"id":{},"from":"d{}","to":"d{}"{}}})", i + 1, i, i + 1, extra);
      // A marked chain writes its second edge twice under the same id, so {40, true} puts 41
      // entries in the "canh" list. A marked chain needs at least two edges to get both marks.
      edges += (edges.empty() ? "" : ",") + edge + (marked && i == 1 ? "," + edge : "");
    }
    const std::string name = fmt::format("L{}", l);
    pack->txtLevelsInfo += fmt::format("chains_{},", name);
    pack->txtLevelAssets.push_back(
        {name, fmt::format(R"({{"hinh":{{"height":0,"width":{}}},"canh":[{}],"dinh":[{}]}})", 130 * edgeCount, edges,
                           dots),
         {}});
  }
  return pack;
}

// Members are built in declaration order and destroyed in reverse, and the fixture relies on both.
// The runtime comes first because its folder is handed to AppPaths before the storages are
// constructed.
class SessionTest : public ::testing::Test {
 protected:
  // Must run before a test uses Pack() or anything in scene. Values that the scene should find at
  // start-up have to be stored before this call.
  void Build(std::vector<PackPtr> normal, std::vector<PackPtr> daily = {}, bool openLastLevel = false) {
    // An unbound session logs errors and answers with defaults, so the binding comes before the
    // scene that uses it.
    BindSession(session, values);
    const PlayBindings b{&session, &stores, &toasts, {std::move(normal)}, {std::move(daily)}};
    // The bindings are captured by copy because b is gone once Build returns. openLastLevel_ is
    // read through this when the scene is built, so setting it on the next line, before LoadScene,
    // is early enough.
    runner.engine().RegisterScene(0, [this, b](Scene& s) { scene = BuildMainScene(s.Root(), b, openLastLevel_); });
    openLastLevel_ = openLastLevel;
    runner.engine().LoadScene(0);
    runner.Step();
  }
  const PackPtr& Pack(size_t i) const { return scene.gameView->packGroupNormal.listPacks[i]; }
  void Win(const PackPtr& pack, int index) {
    // Writes the score straight to the store without a stroke being drawn, so winCount stays as it
    // was and no move to another level is triggered.
    stores.values.scores.SetLevelScore(pack->GetLevelData(index)->GetId(), pack->GetId(), 1);
  }
  // Zero-based index in the session's current pack, or -1 for no level. The status text counts
  // from one, so position 3 reads "4/10".
  int Position(const LevelPtr& level) const { return level ? session.CurrentPack()->IndexOfLevelData(*level) : -1; }
  // Draws the open two-dot level's one way.
  void DrawTheWay() {
    // Works for MakePack levels only: their single edge runs from a to b, so these two touches
    // complete the level.
    scene.gameView->TouchDot("a");
    scene.gameView->TouchDot("b");
  }

  // The clock starts on 31 March, and several expectations depend on it: the 31st counts as today,
  // and May is a month still to come.
  test::TestRuntime runtime{DateTime::Of(2026, 3, 31, 9, 0, 0)};
  // The storages live in the test's own folder.
  bool dataDirSet = (AppPaths::SetDataDir(runtime.dataDir()), true);
  PersistedValues values;
  PlayStores stores{test::ContentDir(), values};
  GameViewInstance session;
  ToastEvent toasts;
  // After what its components point to, so the scene goes first.
  HeadlessRunner runner;
  MainScene scene;
  bool openLastLevel_ = false;
};

TEST_F(SessionTest, NextAndPreviousSkipWonLevels) {
  Build({MakePack("p", 10)});
  for (int won : {3, 4, 5}) Win(Pack(0), won);
  // Level 3 is itself already won, yet it can be opened by hand. The search then runs outward from
  // it: forward past 4 and 5 to 6, backward straight to 2.
  session.OpenLevel(Pack(0), Pack(0)->GetLevelData(3));
  EXPECT_EQ(Position(session.GetNextLevelNotYetWin()), 6);
  EXPECT_EQ(Position(session.GetPreviousLevelNotYetWin()), 2);
  EXPECT_TRUE(session.CanNextLevel());
  EXPECT_TRUE(stores.values.canNextLevel.Value());
  EXPECT_TRUE(stores.values.canPreviousLevel.Value());
  EXPECT_EQ(stores.values.currentLevelPlaying.Value(), "4/10");

  session.NextLevel();
  EXPECT_EQ(Position(session.CurrentLevelData()), 6);
  // From 6 the search goes back over 5, 4 and 3, all won, and stops at 2.
  session.PreviousLevel();
  EXPECT_EQ(Position(session.CurrentLevelData()), 2);
}

TEST_F(SessionTest, WinOpensTheNextUnwonLevelOrThePreviousOne) {
  Build({MakePack("p", 10)});
  // Leaves index 0 as the only unwon level, which lies behind the level opened next.
  for (int i = 1; i < 10; ++i) Win(Pack(0), i);
  session.OpenLevel(Pack(0), Pack(0)->GetLevelData(5));
  EXPECT_EQ(session.GetNextLevelNotYetWin(), nullptr);
  int autoNext = 0, packDone = 0;
  session.autoNextLevelByWinEvent.Subscribe([&] { ++autoNext; });
  session.onTriggerNextButPassedAllLevelInPack.Subscribe([&] { ++packDone; });
  LogCapture log;
  // Asking for the next level by hand only logs a warning when nothing unwon lies ahead. Falling
  // back to an earlier level belongs to the win path, checked below.
  session.NextLevel();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot Next Level Because Next Level Data = null!"));

  DrawTheWay();
  // Together with the next run this brackets the delay between a win and the level change: not yet
  // at 0.85 s, done by 0.95 s.
  runner.RunFor(0.85);
  EXPECT_EQ(autoNext, 0);
  runner.RunFor(0.1);
  EXPECT_EQ(autoNext, 1);
  EXPECT_EQ(Position(session.CurrentLevelData()), 0);
  // One win, although nine scores were stored above: only the drawn level counts, even though it
  // had been won before.
  EXPECT_EQ(stores.values.winCount.Value(), 1);

  // Now every level is won: the next win opens nothing.
  DrawTheWay();
  runner.RunFor(1);
  EXPECT_EQ(packDone, 1);
  EXPECT_EQ(Position(session.CurrentLevelData()), 0);
  EXPECT_EQ(stores.values.scores.GetLevelScore("p_L0"), 1);
}

TEST_F(SessionTest, DailyModeHasNoNeighboursAndPicksTheDayModuloThePack) {
  std::vector<PackPtr> daily;
  // One pack per month, in order, so March takes d3. Its 28 levels are fewer than the month's 31
  // days, which forces the day index to wrap.
  for (int m = 1; m <= 12; ++m) daily.push_back(MakePack(fmt::format("d{}", m), m == 3 ? 28 : 31));
  Build({MakePack("p", 10)}, daily);
  stores.values.dailyChallengeDate.SetValue(DateTime::Of(2026, 3, 31));
  session.SetUserPlayingDailyChallengeMode(true);
  session.PlayingDailyChallengeNow();
  EXPECT_EQ(session.CurrentLevelData()->GetId(), "d3_L2");  // 30 mod 28
  EXPECT_FALSE(session.CanNextLevel());
  EXPECT_FALSE(session.CanPreviousLevel());
  // In daily mode the text is the day over the days in the month, not the position in the pack,
  // which would read "3/28".
  EXPECT_EQ(stores.values.currentLevelPlaying.Value(), "31/31");
  EXPECT_EQ(stores.values.lastPackIdPlaying.Value(), "");  // daily levels are not the pack last played
}

TEST_F(SessionTest, DailyWinRecordsTheDayAndGoesBackToThePackInPackMode) {
  std::vector<PackPtr> daily;
  // With 31 levels nothing wraps: the 31st has index 30 and opens d3_L30.
  for (int m = 1; m <= 12; ++m) daily.push_back(MakePack(fmt::format("d{}", m), 31));
  Build({MakePack("p", 10)}, daily);
  // Opened before the switch to daily mode so that there is a pack level to come back to after the
  // daily win.
  session.OpenLevel(Pack(0), Pack(0)->GetLevelData(4));
  stores.values.dailyChallengeDate.SetValue(DateTime::Of(2026, 3, 31));
  session.SetUserPlayingDailyChallengeMode(true);
  session.PlayingDailyChallengeNow();
  int done = 0;
  scene.gameView->onDoneLevelDailyChallengeModeEvent.Subscribe([&] { ++done; });

  DrawTheWay();
  // The day is recorded during the last touch itself, before another frame runs. The return to the
  // pack comes only after the delay run below.
  EXPECT_TRUE(stores.values.scores.isDailyChallengePassed(DateTime::Of(2026, 3, 31)));
  EXPECT_TRUE(stores.values.IsAlreadyWinTodayChallenge.Value());  // the 31st is today
  EXPECT_EQ(stores.values.scores.GetLevelScore("d3_L30"), 0);     // a daily win is no pack score
  runner.RunFor(1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(session.isUserPlayingPackMode());
  EXPECT_EQ(session.CurrentLevelData()->GetId(), "p_L4");
  EXPECT_EQ(stores.values.currentLevelPlaying.Value(), "5/10");  // set up as a pack level
  EXPECT_TRUE(stores.values.canNextLevel.Value());
}

TEST_F(SessionTest, LastDayNotYetWonOfTheCalendarMonth) {
  Build({MakePack("p", 3)});
  // Starts far from the expected day, so the check below proves that the search also moves the
  // selected day.
  stores.values.currentDay.SetValue(DateTime::Of(2026, 1, 1));
  stores.values.scores.SetIsDailyChallengePassed(DateTime::Of(2026, 3, 31), true);
  stores.values.scores.SetIsDailyChallengePassed(DateTime::Of(2026, 3, 30), true);
  stores.values.currentMonth.SetValue(DateTime::Of(2026, 3, 1));
  EXPECT_EQ(session.findLastDayNotYetWinOfCurrentMonth(), DateTime::Of(2026, 3, 29));
  // The find call has a side effect: it stores the day it returns as the selected day. With the
  // 31st and 30th won, that is the 29th.
  EXPECT_EQ(stores.values.currentDay.Value(), DateTime::Of(2026, 3, 29));

  // A month still to come: today, and the selected day stays.
  stores.values.currentMonth.SetValue(DateTime::Of(2026, 5, 1));
  // Today is returned even though its challenge is already won, so this branch does not look at
  // the wins.
  EXPECT_EQ(session.findLastDayNotYetWinOfCurrentMonth(), DateTime::Of(2026, 3, 31));
  EXPECT_EQ(stores.values.currentDay.Value(), DateTime::Of(2026, 3, 29));
}

TEST_F(SessionTest, StartUpReopensTheLastLevelPlayedOfTheLastPack) {
  // Stored before Build, since the scene reads the last pack and level while starting up.
  stores.values.lastPackIdPlaying.SetValue("q");
  stores.values.scores.SetLevelIsPlaying("q", "q_L7");
  stores.values.scores.SetIsDailyChallengePassed(DateTime::Of(2026, 3, 31), true);
  Build({MakePack("p", 3), MakePack("q", 9)}, {}, true);
  runner.Step();
  ASSERT_TRUE(session.CurrentLevelData());
  EXPECT_EQ(session.CurrentLevelData()->GetId(), "q_L7");
  EXPECT_EQ(stores.values.currentLevelPlaying.Value(), "8/9");
  EXPECT_TRUE(stores.values.IsAlreadyWinTodayChallenge.Value());
}

TEST_F(SessionTest, UnknownLastPackFallsBackToTheFirstPackAndItsFirstLevel) {
  stores.values.lastPackIdPlaying.SetValue("gone");
  Build({MakePack("p", 3), MakePack("q", 9)});
  PackPtr pack;
  LevelPtr level;
  // The callback has to run before the call returns: pack and level are dereferenced straight
  // afterwards and would still be null otherwise.
  session.GetLastPackAndLevelUserPlaying([&](const PackPtr& p, const LevelPtr& l) {
    pack = p;
    level = l;
  });
  EXPECT_EQ(pack->GetId(), "p");
  EXPECT_EQ(level->GetId(), "p_L0");
}

TEST_F(SessionTest, EachGuideShowsAfterItsDelayAndIsMarkedShown) {
  Build({MakePack("p", 1)});
  int direction = 0, repeat = 0;
  scene.status->OpenDrawFollowDirectionEvent.Subscribe([&] { ++direction; });
  scene.status->OpenDrawRepeatEvent.Subscribe([&] { ++repeat; });
  auto level = std::make_shared<LevelData>();
  // Both edges are one-way and drawn twice, so this one level calls for both guides.
  level->edges = {LevelEdge{1, "a", "b", true, 2, 0, 0}, LevelEdge{2, "b", "a", true, 2, 0, 0}};
  session.setCurrentPack(Pack(0));
  scene.status->TriggerSetup(level);
  // Frames are 1/60 s. The direction guide is absent after 8 frames and there after 10 (0.167 s),
  // when the repeat guide is still missing; that one arrives by frame 16.
  runner.Step(8);  // 0.133 s
  EXPECT_EQ(direction, 0);
  runner.Step(2);
  EXPECT_EQ(direction, 1);
  EXPECT_EQ(repeat, 0);
  EXPECT_TRUE(values.directionGuideShown.Value());
  EXPECT_FALSE(values.repeatGuideShown.Value());
  runner.Step(6);  // 0.267 s
  EXPECT_EQ(repeat, 1);
  EXPECT_TRUE(values.repeatGuideShown.Value());
  // A save keeps the flags under their old keys.
  EXPECT_TRUE(values.progressStorage->GetData<bool>("IsOpenedGuidleDrawFollowDirection", false));
  EXPECT_TRUE(values.progressStorage->GetData<bool>("IsOpenedGuidleDrawRepeat", false));
  scene.status->TriggerSetup(level);  // both shown: neither comes again
  runner.RunFor(0.5);
  EXPECT_EQ(direction, 1);
  EXPECT_EQ(repeat, 1);
  // Clearing one flag brings back only that guide, so the two are remembered independently.
  values.repeatGuideShown.SetValue(false);
  scene.status->TriggerSetup(level);
  runner.RunFor(0.5);
  EXPECT_EQ(direction, 1);
  EXPECT_EQ(repeat, 2);
}

TEST_F(SessionTest, OpeningBeforeThePlayFieldRegistersDoesNothing) {
  // A second session beside the fixture's own, which no play field has registered with. Opening
  // leaves it without a level, and the queries must cope with that.
  GameViewInstance alone;
  auto pack = MakePack("p", 2);
  alone.OpenLevel(pack, pack->GetLevelData(0));
  EXPECT_EQ(alone.CurrentLevelData(), nullptr);
  EXPECT_EQ(alone.GetNextLevelNotYetWin(), nullptr);
  EXPECT_FALSE(alone.isCanUndoStepDrew());
}

// A session whose saved values were never bound says so in the log, naming itself, and answers with
// the defaults: pack mode, nothing won, today's date.
TEST_F(SessionTest, ASessionWithoutItsSavedValuesLogsAndAnswersWithDefaults) {
  LogCapture log;
  GameViewInstance unbound;
  auto pack = MakePack("p", 2);
  unbound.SetUserPlayingDailyChallengeMode(true);
  EXPECT_FALSE(unbound.isUserPlayingDailyChallengeMode());
  EXPECT_FALSE(unbound.isTodayChallengePassed());
  EXPECT_EQ(unbound.dayChallenge(), Runtime::Now().Date());
  unbound.FocusToLastDayNotYetWinOfCurrMonth();
  // A lower bound matching the five calls made on the unbound session above.
  ASSERT_GE(log.Count(LogLevel::Error), 5u);
  // Covers every captured line at any level, so an unrelated message logged during these calls
  // fails the test too.
  for (const LogLine& line : log.Lines()) {
    EXPECT_EQ(line.context, "GameViewInstance");
    EXPECT_NE(line.text.find("is not set"), std::string::npos) << line.text;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'_isUserPlayingDailyChallengeMode'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'levelScoreStore'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'currentDay'"));
}

TEST_F(SessionTest, AutoPlayPlaysFiveLevelsFromThePacksFirst) {
  Build({MakePack("p", 8)});
  // Opens a level in the middle so that the jump to position 0 shows auto play starting from the
  // pack's first level, not the open one.
  session.OpenLevel(Pack(0), Pack(0)->GetLevelData(3));
  GameView& gv = *scene.gameView;
  gv.PlayGameAuto();
  EXPECT_EQ(Position(session.CurrentLevelData()), 0);
  EXPECT_TRUE(gv.isPlayGameAUtoNow);
  runner.RunFor(20);
  EXPECT_FALSE(gv.isPlayGameAUtoNow);
  EXPECT_EQ(stores.values.winCount.Value(), 5);
  // Levels 0 to 4 are scored by auto play like levels won by hand; 5 to 7 stay at 0.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(stores.values.scores.GetLevelScore(fmt::format("p_L{}", i)), i < 5 ? 1 : 0) << i;
}

TEST_F(SessionTest, OpeningFramesTheFigureALittleAboveTheMiddle) {
  Build({MakePack("p", 2)});
  session.OpenLevel(Pack(0), Pack(0)->GetLevelData(0));
  const BoardCamera& camera = scene.camera->targetCamera;
  // Dots at (0, 0) and (130, 0): centre (65, 0) level units, lowered by 50.
  EXPECT_FLOAT_EQ(camera.position.x, 0.5f);
  // The camera sits 50 / 130, about 0.385 board units, below the dots, which makes them appear
  // above the middle of the view.
  EXPECT_FLOAT_EQ(camera.position.y, -50.f / 130);
  // The figure is only one board unit wide, so the lower limit on the camera size applies.
  EXPECT_FLOAT_EQ(camera.orthographicSize, GameViewCamera::kMinimumOrthographicSize);
}

TEST(TouchReach, ReachesExactly031BoardUnits) {
  auto level = std::make_shared<LevelData>();
  level->vertices = {{"a", 130, 260}};  // board point (1, 2)
  const StrokeModel model(level, StrokeRules{});  // the board's rules
  // 0.31 to the right of the dot, then 0.31 below it, still hit; 0.32 to the right misses.
  EXPECT_TRUE(model.DotAt({1.31f, 2}));
  EXPECT_TRUE(model.DotAt({1, 1.69f}));
  EXPECT_FALSE(model.DotAt({1.32f, 2}));
}

TEST_F(SessionTest, SwitchingBigSmallBigLevelsShowsExactlyTheOpenLevelsWays) {
  // The small level between two big ones leaves most ways unused, so any that stay visible, or
  // come back with an old arrow or badge, are caught.
  Build({MakeChainPack({{40, true}, {3, false}, {40, false}})});
  PathManager& paths = *scene.pathManager;
  // `faded`: the opening fade is over, so the one-way arrows show.
  const auto expectOnlyTheLevelsWays = [&](int index, bool faded) {
    const LevelPtr level = Pack(0)->GetLevelData(index);
    // Gathers the ways from the scene's active children rather than from paths.ways, so a leftover
    // way that the manager no longer lists is still found. paths.way is skipped because it is not
    // one of the level's ways.
    std::vector<Way*> shown;
    for (const auto& child : paths.entity().Children())
      if (Way* w = child->GetComponent<Way>(); w && w != paths.way && child->activeSelf()) shown.push_back(w);
    // A failed ASSERT leaves only this lambda; the loop below still goes on to the next level.
    ASSERT_EQ(shown.size(), level->edges.size()) << "level " << index;
    EXPECT_EQ(std::set<Way*>(shown.begin(), shown.end()), std::set<Way*>(paths.ways.begin(), paths.ways.end()));
    for (size_t i = 0; i < paths.ways.size(); ++i) {
      const Way& w = *paths.ways[i];
      const LevelEdge& e = level->edges[i];
      // Ways are matched to edges by index, so the order of paths.ways must follow the level's
      // edges.
      EXPECT_EQ(std::tie(w.edge.start, w.edge.end), std::tie(e.start, e.end)) << "level " << index << " way " << i;
      EXPECT_EQ(w.arrowTF.shown, faded && e.isLock) << "level " << index << " way " << i;
      EXPECT_EQ(w.BadgeNumber(), e.repeat > 1 ? 2 : 0) << "level " << index << " way " << i;
      EXPECT_FALSE(w.IsDrawn());
    }
  };
  for (int index : {0, 1, 2, 1}) {
    session.OpenLevel(Pack(0), Pack(0)->GetLevelData(index));
    // Checked before any frame has run: the right ways must already be showing, with every arrow
    // still hidden.
    expectOnlyTheLevelsWays(index, false);
    runner.RunFor(1.2);  // clones the pool let go are destroyed at the first frame's end
    expectOnlyTheLevelsWays(index, true);
    // Draws the first two edges of the chain. Even the shortest level has a third, so it is never
    // won here and no automatic level change interferes with the loop.
    for (const char* dot : {"d0", "d1", "d2"}) scene.gameView->TouchDot(dot);  // reused ways come back undrawn
  }
}

}  // namespace
}  // namespace onestroke
