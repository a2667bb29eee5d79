// The tutorial board's rules: the first way dragged, taps after a lift, reach, one-way edges, the
// tracing hand and its restart, the win.
#include <gtest/gtest.h>

#include <string>

#include "app/PlayStores.h"
#include "app/TutorialSceneBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/level/LevelDataObject.h"
#include "puzzle/play/GameView.h"
#include "puzzle/play/HintHandView.h"
#include "support/TestSupport.h"
#include "tutorial/TutorialFinger.h"

namespace onestroke {
namespace {

// a(0,0) - b(260,0) - c(260,260) - d(0,260): a path of three two-way edges; d is not joined to b.
constexpr const char* kSquare =
    R"({"hinh":{"width":260,"height":260},"canh":[{"id":1,"from":"a","to":"b"},{"id":2,"from":"b","to":"c"},)"
    R"({"id":3,"from":"c","to":"d"}],"dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":260,"y":0},)"
    R"({"id":"c","x":260,"y":260},{"id":"d","x":0,"y":260}]})";
// a -> b may only be drawn from a; then b - c.
constexpr const char* kOneWay =
    R"({"hinh":{"width":260,"height":260},"canh":[{"id":1,"from":"a","to":"b","lock":true},)"
    R"({"id":2,"from":"b","to":"c"}],"dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":260,"y":0},)"
    R"({"id":"c","x":260,"y":260}]})";

std::shared_ptr<LevelDataObject> PackOf(const char* levelText) {
  auto pack = std::make_shared<LevelDataObject>();
  pack->originalId = "test";
  pack->txtLevelsInfo = "test_1";
  pack->txtLevelAssets.push_back({"1", levelText, {}});
  return pack;
}

class TutorialBoardTest : public ::testing::Test {
 protected:
  void Open(const char* levelText) {
    pack = PackOf(levelText);
    level = pack->GetLevelData(0);
    ASSERT_NE(level, nullptr);
    TutorialBindings bindings;
    bindings.stores = &stores;
    runner.engine().RegisterScene(0, [this, bindings](Scene& scene) { board = BuildTutorialBoard(scene.Root(), bindings); });
    runner.engine().LoadScene(0);
    runner.Step();
    gv().onTouchDotEvent.Subscribe([this] { ++touchEvents; });
    gv().onWayConnectedEvent.Subscribe([this] { ++connectedEvents; });
    gv().onWinLevelEvent.Subscribe([this] { ++winEvents; });
    gv().OpenLevel(pack, level);
  }

  GameView& gv() { return *board.gameView; }
  Vec2 Screen(const std::string& dotId) { return test::TutorialFinger(runner, gv()).Screen(dotId); }
  void Drag(std::initializer_list<const char*> dots) { test::TutorialFinger(runner, gv()).Drag(dots); }
  void Tap(const char* dot) { Drag({dot}); }
  std::string Drawn() {
    std::string drawn;
    for (const Way* w : board.pathManager->ways) drawn += w->IsDrawn() ? '1' : '0';
    return drawn;
  }
  std::string Selected() { return gv().verticesSelected() ? gv().verticesSelected()->id : "-"; }

  // The persisted values live in the test's own data folder.
  struct DataFolder {
    explicit DataFolder(const std::filesystem::path& dir) { AppPaths::SetDataDir(dir); }
    ~DataFolder() { AppPaths::SetDataDir({}); }
  };

  test::TestRuntime runtime;
  DataFolder dataFolder{runtime.dataDir()};
  HeadlessRunner runner;
  PersistedValues values;
  PlayStores stores{test::ContentDir(), values};
  TutorialBoard board;
  std::shared_ptr<LevelDataObject> pack;
  std::shared_ptr<LevelData> level;
  int touchEvents = 0, connectedEvents = 0, winEvents = 0;
};

TEST_F(TutorialBoardTest, OpeningUsesTheTutorialColoursAndPulsesEveryDot) {
  Open(kSquare);
  EXPECT_EQ(stores.colors.colorDot(), gv().style.fixedColours->first);
  EXPECT_EQ(stores.colors.colorWayInActive(), gv().style.fixedColours->second);
  EXPECT_EQ(stores.values.scores.LevelIsPlaying("test"), "test_1");
  ASSERT_EQ(board.pathManager->ways.size(), 3u);
  // Every dot pulses at once, with no fade-in.
  for (const Way* w : board.pathManager->ways) {
    EXPECT_EQ(w->lineRenderer.startColor, gv().style.fixedColours->second);
    EXPECT_EQ(w->startDot.currAnimCenterDot, GameConst::AnimTouchLoop);
    EXPECT_EQ(w->endDot.currAnimCenterDot, GameConst::AnimTouchLoop);
  }
  // The camera frames the figure's own centre (1, 1), not one lowered as on the play field.
  EXPECT_FLOAT_EQ(board.camera->targetCamera.position.x, 1.f);
  EXPECT_FLOAT_EQ(board.camera->targetCamera.position.y, 1.f);
}

TEST_F(TutorialBoardTest, TapsDrawNothingBeforeTheFirstWayWhichMustBeDragged) {
  Open(kSquare);
  Tap("a");
  EXPECT_EQ(Selected(), "-");  // lifting drops the start
  Tap("b");
  EXPECT_EQ(Drawn(), "000");
  EXPECT_EQ(Selected(), "-");
  EXPECT_EQ(connectedEvents, 0);

  Drag({"a", "b"});
  EXPECT_EQ(Drawn(), "100");
  EXPECT_EQ(Selected(), "b");  // the stroke waits at its end after the lift
  EXPECT_EQ(connectedEvents, 1);
  EXPECT_EQ(board.pathManager->ways[0]->lineRenderer.startColor, stores.colors.colorWayActive());
}

TEST_F(TutorialBoardTest, AfterTheFirstWayATapDrawsAndAnnouncesTheWayTwice) {
  Open(kSquare);
  Drag({"a", "b"});
  connectedEvents = touchEvents = 0;
  Tap("c");
  EXPECT_EQ(Drawn(), "110");
  EXPECT_EQ(Selected(), "c");
  EXPECT_EQ(connectedEvents, 2);
  EXPECT_EQ(touchEvents, 0);
  // The new end pulses; the others are idle.
  EXPECT_EQ(board.pathManager->ways[2]->startDot.currAnimCenterDot, GameConst::AnimTouchLoop);
  EXPECT_EQ(board.pathManager->ways[2]->startDot.currAnimBgDot, GameConst::AnimConnect);
}

TEST_F(TutorialBoardTest, TouchesThatReachNoUndrawnWayOnlyAnimate) {
  Open(kSquare);
  Drag({"a", "b"});
  connectedEvents = touchEvents = 0;
  Tap("d");  // not joined to b
  EXPECT_EQ(board.pathManager->ways[2]->endDot.currAnimCenterDot, GameConst::AnimTouch);
  EXPECT_EQ(touchEvents, 1);
  Drag({"b", "a"});  // back over the drawn way
  EXPECT_EQ(Drawn(), "100");
  EXPECT_EQ(Selected(), "b");
  EXPECT_EQ(connectedEvents, 0);
  EXPECT_FALSE(gv().lineDrawPath.shown);
}

TEST_F(TutorialBoardTest, OneWayEdgeIsDrawnOnlyFromItsStart) {
  Open(kOneWay);
  Drag({"b", "a"});
  EXPECT_EQ(Drawn(), "00");
  Drag({"a", "b"});
  EXPECT_EQ(Drawn(), "10");
}

// A stroke that reaches a dot with nothing left to draw from it (here the one-way edge a -> b cannot be
// drawn from b) is stuck: the board says so, ignores touches for a moment and opens the level again.
TEST_F(TutorialBoardTest, AStuckStrokeStartsTheLevelAgainAfterAMoment) {
  Open(kOneWay);
  int stuck = 0, restarted = 0;
  gv().onStrokeStuckEvent.Subscribe([&] { ++stuck; });
  gv().onLevelRestartedEvent.Subscribe([&] { ++restarted; });
  Drag({"c", "b"});
  EXPECT_EQ(Drawn(), "01");
  EXPECT_EQ(stuck, 1);
  EXPECT_TRUE(gv().IsRestarting());
  Drag({"a", "b"});  // ignored while the note shows
  EXPECT_EQ(Drawn(), "01");
  runner.RunFor(GameView::kStuckRestartDelay + 0.1);
  EXPECT_EQ(restarted, 1);
  EXPECT_FALSE(gv().IsRestarting());
  EXPECT_EQ(Drawn(), "00");
  EXPECT_EQ(Selected(), "-");
  EXPECT_TRUE(board.hand->entity().activeSelf());  // the hand traces the solution again
  Drag({"a", "b", "c"});
  EXPECT_TRUE(gv().IsWon());
  EXPECT_EQ(stuck, 1);  // the last way is a win, not a stuck stroke
}

TEST_F(TutorialBoardTest, DotPairListedTwiceNeedsAndGetsTwoStrokes) {
  Open(R"({"hinh":{"width":260,"height":260},"canh":[{"id":1,"from":"a","to":"b"},{"id":2,"from":"b","to":"a"},)"
       R"({"id":3,"from":"a","to":"c"}],"dinh":[{"id":"a","x":0,"y":0},{"id":"b","x":260,"y":0},)"
       R"({"id":"c","x":0,"y":260}]})");
  Drag({"a", "b"});
  EXPECT_EQ(Drawn(), "010");  // the later copy first
  Drag({"b", "a"});
  EXPECT_EQ(Drawn(), "110");
  Drag({"a", "b"});  // both copies drawn: nothing left between a and b
  EXPECT_EQ(Drawn(), "110");
  EXPECT_EQ(Selected(), "a");
  Tap("c");
  EXPECT_EQ(winEvents, 1);
}

TEST_F(TutorialBoardTest, ReachIsThreeTenthsOfABoardUnitAndTheFirstDotListedWins) {
  Open(kSquare);
  const struct {
    Vec2 point;
    const char* dot;
  } cases[] = {
      {{0.3f, 0}, "a"}, {{0, 0.3f}, "a"}, {{0.31f, 0}, "-"}, {{-0.2f, -0.25f}, "-"}, {{2.f, 1.75f}, "c"},
  };
  for (const auto& c : cases) {
    const LevelVertices* v = gv().VerticesUserTouch(c.point);
    EXPECT_EQ(v ? v->id : "-", c.dot) << c.point.x << ", " << c.point.y;
  }
  // Two dots 0.4 apart: a point within reach of both takes the one listed first.
  level->vertices[1].x = 52;
  EXPECT_EQ(gv().VerticesUserTouch({0.25f, 0})->id, "a");
}

TEST_F(TutorialBoardTest, HandTracesTheSolutionAndRestartsWhileNothingIsDrawn) {
  Open(kSquare);
  HintHandView& hand = *board.hand;
  gv().HintAllStepCurrentLevel();
  EXPECT_TRUE(hand.entity().activeSelf());
  EXPECT_EQ(hand.hand.position, Vec2(0, 0));
  EXPECT_EQ(hand._positionsHint, (std::vector<Vec2>{{2, 0}, {2, 2}, {0, 2}}));
  runner.RunFor(hand.fadeSpeed + 0.05);
  EXPECT_FLOAT_EQ(hand.hand.color.a, 1.f);  // fully faded in
  EXPECT_GT(hand.hand.position.x, 0.f);

  // The finger rests on the first dot while the pass ends: the board is cleared and the selection dropped.
  runner.Press(Screen("a"));
  runner.Step();
  EXPECT_EQ(Selected(), "a");
  runner.RunFor(6 / hand.handMoveSpeed);
  EXPECT_EQ(Selected(), "-");
  EXPECT_TRUE(hand.entity().activeSelf());
  EXPECT_FALSE(hand._positionsHint.empty());  // tracing again
  runner.Move(Screen("b"));
  runner.Step();
  EXPECT_EQ(Drawn(), "000");  // the player must touch again
  runner.Release(Screen("b"));
  runner.Step();

  Drag({"a", "b"});
  runner.RunFor(6 / hand.handMoveSpeed + 2 * hand.fadeSpeed);
  EXPECT_FALSE(hand.hand.shown);  // faded out after the pass and not started again
  EXPECT_TRUE(hand._positionsHint.empty());
  EXPECT_EQ(Drawn(), "100");
}

TEST_F(TutorialBoardTest, LastWayHidesTheHandScoresTheLevelAndEndsTouches) {
  Open(kSquare);
  gv().HintAllStepCurrentLevel();
  Drag({"a", "b", "c", "d"});
  EXPECT_EQ(Drawn(), "111");
  EXPECT_TRUE(gv().IsWon());
  EXPECT_EQ(winEvents, 1);
  EXPECT_EQ(stores.values.scores.GetLevelScore("test_1"), 1);
  EXPECT_FALSE(board.hand->entity().activeSelf());
  EXPECT_FALSE(gv().lineDrawPath.shown);

  connectedEvents = touchEvents = 0;
  Drag({"d", "c"});
  Tap("a");
  EXPECT_EQ(touchEvents + connectedEvents + winEvents, 1);
}

}  // namespace
}  // namespace onestroke
