// Popups over the main screen: no touch reaches the board under a popup, even while it animates in or
// out; the back key opens and closes the menus; board keys wait while a popup shows.
#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "app/PopupLayer.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Keyboard.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/play/GameView.h"
#include "platform/ui/ScrollRect.h"
#include "screens/levels/PopupSelectLevel.h"
#include "screens/packs/PopupListPacks.h"
#include "support/MainScreenFixture.h"

namespace onestroke {
namespace {

class MainScreenPopupsTest : public test::MainScreenFixture {
 protected:
  void SetUp() override {
    LoadMainScreen();
    OpenFirstPackLevel(0);
    runner.RunFor(1);
    main.gameView->onTouchDotEvent.Subscribe([this] { ++touches; });
    packs = main.popups->GetPopup<PopupListPacks>();
  }
  // A tap on the level's first dot, as a finger gives it.
  void TapFirstDot() {
    const LevelVertices& dot = main.gameView->LevelOnBoard()->vertices.front();
    const Vec2 world = main.gameView->entity().transform.TransformPoint(GameConst::LevelToBoard(dot));
    const Vec2 screen = main.camera->targetCamera.WorldToScreen(world);
    runner.Press(screen);
    runner.Step();
    runner.Release(screen);
    runner.Step();
  }
  void Key(KeyCode key) {
    runner.engine().Shared<Keyboard>().Press({key, false});
    runner.Step();
  }

  PopupListPacks* packs = nullptr;
  int touches = 0;
};

TEST_F(MainScreenPopupsTest, TapsUnderAPopupNeverReachTheBoardNotEvenWhileItAnimates) {
  TapFirstDot();
  ASSERT_EQ(touches, 1);  // the tap itself reaches a bare board
  ASSERT_EQ(main.gameView->verticesSelected(), nullptr);  // the lift dropped the start
  touches = 0;

  packs->Open();
  ASSERT_TRUE(packs->IsAnimating());
  TapFirstDot();  // during the entrance
  runner.RunFor(0.5);
  TapFirstDot();  // settled
  packs->Close();
  ASSERT_TRUE(main.popups->IsClosingAnimating());
  TapFirstDot();  // during the closing fade
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(main.gameView->verticesSelected(), nullptr);
}

TEST_F(MainScreenPopupsTest, TheBackKeyOpensThePackListOnTheBareBoardAndClosesTheTopmostPopup) {
  Key(KeyCode::Escape);
  EXPECT_TRUE(packs->Showing());
  auto* select = main.popups->GetPopup<PopupSelectLevel>();
  OpenLevelSelection(*main.popups);
  Key(KeyCode::Back);
  EXPECT_FALSE(select->Showing());
  EXPECT_TRUE(packs->Showing());
  Key(KeyCode::Escape);
  EXPECT_TRUE(main.popups->GetShowingPopup().empty());
}

// Opened for the first time, the level list scrolls to the level being played, however far down.
TEST_F(MainScreenPopupsTest, TheLevelListOpensOnTheLevelBeingPlayed) {
  const PackPtr pack = run.session.listPacks().Packs().back();
  const int count = pack->CountLevels();
  ASSERT_GT(count, 100);
  run.session.OpenLevel(pack, pack->GetLevelData(count - 10));
  runner.Step();
  auto* select = main.popups->GetPopup<PopupSelectLevel>();
  OpenLevelSelection(*main.popups);
  runner.RunFor(0.5);
  EXPECT_NEAR(select->scrollRect->verticalNormalizedPosition(), PopupSelectLevel::ScrollPositionFor(count - 10, count),
              0.01f);
}

TEST_F(MainScreenPopupsTest, BoardKeysWaitWhileAPopupShows) {
  const int hints = run.stores.values.hintCount.Value();
  packs->Open();
  Key(KeyCode::H);
  EXPECT_EQ(run.stores.values.hintCount.Value(), hints);
  packs->Close();
  Key(KeyCode::H);
  EXPECT_EQ(run.stores.values.hintCount.Value(), hints - 1);
}

}  // namespace
}  // namespace onestroke
