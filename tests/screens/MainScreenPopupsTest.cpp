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
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/levels/LevelItemUI.h"
#include "screens/levels/PopupSelectLevel.h"
#include "screens/packs/PackItemUI.h"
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

// Wherever the level being played is, the list opens with whole rows under its header: no tile straddles
// the top of the list's window, and the playing level's tile is inside it (at the very end of a pack the
// window may stop between rows).
TEST_F(MainScreenPopupsTest, TheLevelListOpensOnWholeRows) {
  const PackPtr pack = run.session.listPacks().Packs()[1];
  for (int index : {4, 40, 77, 100}) {
    SCOPED_TRACE(index);
    run.session.OpenLevel(pack, pack->GetLevelData(index));
    runner.Step();
    auto* select = main.popups->GetPopup<PopupSelectLevel>();
    OpenLevelSelection(*main.popups);
    runner.RunFor(0.5);
    const Rect window = select->lazyLoadView->viewPort->WorldRect();
    const float top = window.y + window.height;
    bool playingSeen = false;
    for (const auto& [at, tile] : select->lazyLoadView->ShowingItems()) {
      const Rect r = ui::RectOf(tile->entity())->WorldRect();
      EXPECT_FALSE(r.y < top - 0.5f && r.y + r.height > top + 0.5f) << "tile " << at << " is cut by the header";
      if (at == index) playingSeen = window.Contains(r.Center());
    }
    EXPECT_TRUE(playingSeen);
    select->Close();
    runner.RunFor(0.3);
  }
}

// The pack list opens on the pack being played, wherever it was scrolled to the last time.
TEST_F(MainScreenPopupsTest, ThePackListOpensOnThePackBeingPlayed) {
  const auto& packs = run.session.listPacks().Packs();
  auto* list = main.popups->GetPopup<PopupListPacks>();
  for (size_t index : {packs.size() - 1, size_t{0}, packs.size() - 2}) {
    SCOPED_TRACE(index);
    run.session.OpenLevel(packs[index], packs[index]->GetLevelData(0));
    runner.Step();
    OpenPackList(*main.popups);
    runner.RunFor(0.5);
    const Rect window = ui::RectOf(list->scrollRect->entity())->WorldRect();
    bool seen = false;
    for (const PackItemUI* tile : list->Tiles())
      if (tile->currPack == packs[index]) seen = window.Contains(ui::RectOf(tile->entity())->WorldRect().Center());
    EXPECT_TRUE(seen);
    list->scrollRect->SetVerticalNormalizedPosition(0.5f);  // left somewhere else
    list->Close();
    runner.RunFor(0.3);
  }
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
  // Near the place the playing level's row asks for, moved to a row's edge.
  EXPECT_NEAR(select->scrollRect->verticalNormalizedPosition(), PopupSelectLevel::ScrollPositionFor(count - 10, count),
              0.05f);
  const Rect window = select->lazyLoadView->viewPort->WorldRect();
  const auto& showing = select->lazyLoadView->ShowingItems();
  ASSERT_TRUE(showing.count(count - 10));
  EXPECT_TRUE(window.Contains(ui::RectOf(showing.at(count - 10)->entity())->WorldRect().Center()));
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
