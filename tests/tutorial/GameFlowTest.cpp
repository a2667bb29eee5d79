// The game's scenes end to end: start-up choice, the tutorial screen, its win and the later starts; and the
// start-up configuration.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameScenes.h"
#include "app/GameRun.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Screen.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/play/GameView.h"
#include "services/startup/StartupConfig.h"
#include "services/startup/StartupScene.h"
#include "support/TestSupport.h"
#include "puzzle/play/GameView.h"
#include "tutorial/TutorialFinger.h"
#include "puzzle/play/HintHandView.h"
#include "tutorial/TutorialScreenView.h"
#include "tutorial/TutorialWellDoneView.h"

namespace onestroke {
namespace {

// Drives the game's scenes on a headless engine, one frame at a time, and checks which scene is
// current and what stands on its board. GameStart acts as one launch of the game, so building a
// second one on the same data folder shows what was saved. Scene changes and the tutorial's level
// arrive on later frames, which makes the number of steps before each check part of what is
// tested. The last tests build single components in small scenes of their own.
template <class T>
T* Find(HeadlessRunner& runner) {
  return runner.engine().CurrentScene()->Root().GetComponentInChildren<T>();
}
int SceneIndex(HeadlessRunner& runner) { return runner.engine().CurrentScene()->buildIndex(); }

class GameFlowTest : public ::testing::Test {
 protected:
  // The data folder is a setting shared by the whole process, so TearDown clears it before the
  // next test.
  void SetUp() override { AppPaths::SetDataDir(runtime.dataDir()); }
  void TearDown() override { AppPaths::SetDataDir({}); }

  // One start of the game, as main does it, on the test's data folder.
  struct GameStart {
    // Members are built before the constructor's body runs, so runner is ready here although it is
    // declared below.
    GameStart() { StartGame(runner.engine()); }
    HeadlessRunner runner;
    GameRun& shared() { return runner.engine().Shared<onestroke::GameRun>(); }
    BoolPort& passedTutorial() { return runner.engine().Shared<PersistedValues>().passedTutorial; }
  };

  test::TestRuntime runtime;
};

TEST_F(GameFlowTest, FirstStartGoesThroughTheTutorialAndLaterStartsSkipIt) {
  // Lives outside the block so that it outlasts the first launch, which ends with the block.
  std::string levelPlayed;
  {
    GameStart run;
    run.runner.Step();  // the start-up scene chooses
    EXPECT_EQ(run.runner.engine().settings().targetFrameRate, 60);
    EXPECT_FALSE(run.runner.engine().settings().runInBackground);
    run.runner.Step();  // the tutorial scene opens; its level comes one frame later
    ASSERT_EQ(SceneIndex(run.runner), kTutorialSceneIndex);
    run.runner.Step();
    GameView* board = Find<GameView>(run.runner);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->LevelOnBoard(), nullptr);
    EXPECT_EQ(board->LevelOnBoard()->GetId(), "tutorial_1");
    EXPECT_TRUE(Find<HintHandView>(run.runner)->entity().activeSelf());

    // The shipped tutorial's solution in one stroke.
    test::TutorialFinger(run.runner, *board).Drag({"b", "a", "c", "b", "d", "e", "c"});
    EXPECT_TRUE(board->IsWon());
    EXPECT_TRUE(run.passedTutorial().Value());
    EXPECT_EQ(run.shared().stores.values.scores.GetLevelScore("tutorial_1"), 1);
    TutorialWellDoneView* wellDone = Find<TutorialWellDoneView>(run.runner);
    EXPECT_TRUE(wellDone->IsShown());
    const float hold = wellDone->holdSeconds;
    // The two runs add up to the hold plus 0.1 seconds: the first stops 0.2 short of it, the
    // second passes it.
    run.runner.RunFor(hold - 0.2);
    EXPECT_EQ(SceneIndex(run.runner), kTutorialSceneIndex);  // "well done" stays a moment

    run.runner.RunFor(0.3);
    ASSERT_EQ(SceneIndex(run.runner), kMainSceneIndex);
    run.runner.Step(3);
    // The earlier board belonged to the tutorial scene, so the main scene's own board is looked
    // up.
    GameView* playField = Find<GameView>(run.runner);
    ASSERT_NE(playField, nullptr);
    ASSERT_NE(playField->LevelOnBoard(), nullptr);  // the last (here the first) level opened
    // Moves off the first level, which a player with nothing saved would get. Only a level that
    // was really saved can then match after the restart.
    run.shared().session.NextLevel();
    run.runner.Step();
    levelPlayed = playField->LevelOnBoard()->GetId();
    run.runner.Pause();  // the storages reach the disk
  }
  GameStart again;
  // One frame for the start-up choice and one for the main scene to open; the tutorial must not
  // come between them.
  again.runner.Step(2);
  ASSERT_EQ(SceneIndex(again.runner), kMainSceneIndex);
  again.runner.Step(3);
  GameView* playField = Find<GameView>(again.runner);
  ASSERT_NE(playField->LevelOnBoard(), nullptr);
  EXPECT_EQ(playField->LevelOnBoard()->GetId(), levelPlayed);
}

// In a landscape window the tutorial's texts keep to their own rows and the board fits between them:
// every dot shows in the room left to it, clear of the texts, and the finger draws the level there.
TEST_F(GameFlowTest, TutorialInALandscapeWindowPutsItsTextsBesideTheBoard) {
  // The screen's facts are shared by the whole process, so they are kept here and put back at the
  // end.
  const ScreenFacts saved = Screen::Facts();
  Screen::Set({1760, 1120, 160, 1, {0, 0, 1760, 1120}});
  GameStart run;
  run.runner.Step(3);
  ASSERT_EQ(SceneIndex(run.runner), kTutorialSceneIndex);
  Find<Camera>(run.runner)->SetTargetSize(1760, 1120);
  run.runner.Step();
  Scene& scene = *run.runner.engine().CurrentScene();
  auto rectOf = [&](const char* path) { return scene.FindByName(path)->GetComponent<ui::RectTransform>()->WorldRect(); };
  // Strict comparisons, so rectangles that only share an edge do not overlap: spans 0 to 10 and 10
  // to 20 are apart.
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const char* texts[] = {"TutorialScreen/Interface/Title", "TutorialScreen/Interface/Goal",
                         "TutorialScreen/Interface/HowToDraw", "TutorialScreen/Interface/FollowHand"};
  const Rect area = rectOf("TutorialScreen/Interface/BoardArea");
  for (const char* a : texts) {
    const Rect r = rectOf(a);
    EXPECT_TRUE(r.y >= 0 && r.y + r.height <= 1120) << a << " is off the screen";
    // Each text must end to the left of where the board's area begins, and start inside the
    // window.
    EXPECT_TRUE(r.x > 0 && r.x + r.width < area.x) << a << " reaches the window's edge or the board's half";
    for (const char* b : texts)
      if (a != b) {
        EXPECT_FALSE(overlap(r, rectOf(b))) << a << " overlaps " << b;
      }
  }
  GameView& board = *Find<GameView>(run.runner);
  test::TutorialFinger finger(run.runner, board);
  EXPECT_NEAR(area.height, 1120, 0.5f);  // the texts stand beside the board, which keeps the whole height
  // Starts with the bounds swapped, left at the area's right edge and right at its left edge, so
  // that the first dot inside the area sets both.
  float left = area.x + area.width, right = area.x;
  for (const LevelVertices& v : board.LevelOnBoard()->vertices) {
    left = std::min(left, finger.Screen(v.id).x);
    right = std::max(right, finger.Screen(v.id).x);
  }
  // The middle of the outermost dots may lie at most 2 pixels from the middle of the area.
  EXPECT_NEAR((left + right) / 2, area.x + area.width / 2, 2) << "the figure stands in the middle of its half";
  for (const LevelVertices& v : board.LevelOnBoard()->vertices) {
    const Vec2 at = finger.Screen(v.id);
    EXPECT_TRUE(area.Contains(at)) << v.id << " at " << at.x << ", " << at.y;
    for (const char* t : texts) EXPECT_FALSE(rectOf(t).Contains(at)) << v.id << " under " << t;
  }
  // Seven dots make six ways: b-a, a-c, c-b, b-d, d-e and e-c. Dots b and c each have three ways,
  // an odd number, so a single stroke has to start at one and end at the other.
  finger.Drag({"b", "a", "c", "b", "d", "e", "c"});
  EXPECT_TRUE(board.IsWon());
  Screen::Set(saved);
}

TEST_F(GameFlowTest, TutorialSceneOpenedAfterThePassLeavesOnItsSecondFrame) {
  GameStart run;
  run.passedTutorial().SetValue(true);
  // Asks for the tutorial directly, since the start-up choice would go to the main scene once the
  // flag is set.
  run.runner.engine().LoadScene(kTutorialSceneIndex);
  run.runner.Step();
  ASSERT_EQ(SceneIndex(run.runner), kTutorialSceneIndex);
  GameView* board = Find<GameView>(run.runner);
  ASSERT_NE(board, nullptr);
  // With the tutorial already passed, the scene opens but puts no level on its board.
  EXPECT_EQ(board->LevelOnBoard(), nullptr);
  run.runner.Step();  // the load asked for after the screen's one-frame wait applies here
  EXPECT_EQ(SceneIndex(run.runner), kMainSceneIndex);
}

TEST_F(GameFlowTest, TutorialWithoutItsLevelGoesOnToTheGame) {
  GameStart run;
  // Cleared before the first step, so the tutorial scene finds no pack when it comes up.
  run.shared().packs.tutorial = nullptr;  // the shipped tutorial pack could not be read
  run.runner.Step(4);
  EXPECT_EQ(SceneIndex(run.runner), kMainSceneIndex);
  // Being sent on without playing does not count as a pass, so a later start can still choose the
  // tutorial.
  EXPECT_FALSE(run.passedTutorial().Value());
}

TEST(TutorialWellDoneViewTest, MovesOnOnceByItsButtonOrAfterTheHold) {
  for (const bool pressed : {false, true}) {
    HeadlessRunner runner;
    TutorialWellDoneView* view = nullptr;
    Entity* panel = nullptr;
    runner.engine().RegisterScene(0, [&](Scene& scene) {
      Entity* e = scene.Root().CreateChild("WellDone");
      // The entity stays inactive until the component has its panel, so it is never active with
      // that field unset.
      e->SetActive(false);
      panel = e->CreateChild("Panel");
      view = e->AddComponent<TutorialWellDoneView>();
      view->panel = panel;
      e->SetActive(true);
    });
    runner.engine().LoadScene(0);
    runner.Step();
    int finished = 0;
    view->onFinished.Subscribe([&] { ++finished; });
    EXPECT_FALSE(panel->activeSelf());
    view->Continue();  // nothing to move on from before the win
    view->Show();
    EXPECT_TRUE(panel->activeSelf());
    if (pressed) view->Continue();
    // A press reports at once; without one, nothing is reported until the hold has run out.
    EXPECT_EQ(finished, pressed ? 1 : 0);
    runner.RunFor(view->holdSeconds + 0.1);
    // The hold has now passed in both cases. After a press the count must still be 1, so the timer
    // may not report a second time.
    EXPECT_EQ(finished, 1) << "pressed " << pressed;
  }
}

TEST(StartupSceneTest, ChoosesTheTutorialUntilItIsPassed) {
  for (const bool passed : {false, true}) {
    MemoryValue<bool> flag(passed);
    HeadlessRunner runner;
    // Matches neither scene, so a choice that loads nothing fails the check too.
    int loaded = -1;
    runner.engine().RegisterScene(0, [&](Scene& scene) {
      auto* choice = scene.Root().CreateChild("Startup")->AddComponent<StartupScene>();
      choice->tutorialSceneBuildIndex = 4;
      choice->mainSceneBuildIndex = 7;
      choice->passedTutorial = &flag;
    });
    // The index is captured by value because the loop variable changes, while loaded is captured
    // by reference to bring the result out.
    for (int index : {4, 7}) runner.engine().RegisterScene(index, [&loaded, index](Scene&) { loaded = index; });
    runner.engine().LoadScene(0);
    runner.Step(2);
    EXPECT_EQ(loaded, passed ? 7 : 4) << "passed " << passed;
  }
}

TEST(StartupConfigTest, SetsThePacingAndRunsItsActionsInOrderSkippingEmptyOnes) {
  HeadlessRunner runner;
  std::string ran;
  runner.engine().RegisterScene(0, [&](Scene& scene) {
    Entity* e = scene.Root().CreateChild("Startup");
    e->SetActive(false);
    // The middle entry has no function to call and must be passed over without stopping the one
    // after it.
    e->AddComponent<StartupConfig>()->initActions = {
        {"first", [&] { ran += "1"; }}, {"empty", nullptr}, {"second", [&] { ran += "2"; }}};
    e->SetActive(true);
  });
  AppSettings& settings = runner.engine().settings();
  // The starting values 30, 1, false and true all differ from those expected below, so each check
  // shows a real change.
  settings = {30, 1, false, true};
  runner.engine().LoadScene(0);
  runner.Step();
  // Both actions ran, once each and in list order; the reverse order would give 21.
  EXPECT_EQ(ran, "12");
  EXPECT_EQ(settings.targetFrameRate, 60);
  EXPECT_EQ(settings.vSyncCount, 0);
  EXPECT_TRUE(settings.screenNeverSleeps);
  EXPECT_FALSE(settings.runInBackground);
}

}  // namespace
}  // namespace onestroke
