// The lazy list: the grid rule, which items are materialised as the content moves, and its faults.
#include <gtest/gtest.h>

#include <vector>

#include "screens/list/LazyLoadView.h"
#include "ui/UiFixture.h"
#include "widgets/pool/ObjPooler.h"

namespace onestroke {
namespace {

using ui::RectTransform;

class Cell : public ComponentOf<Cell, ObjPooler> {
 public:
  int index = -1;
};
class OtherCell : public ComponentOf<OtherCell, ObjPooler> {};

TEST(VerticalGridViewConfig, PlacesCellsRowByRowAndSizesTheContent) {
  VerticalGridViewConfig grid;
  grid.columnCount = 3;
  grid.spacing = {200, 220};
  grid.paddingLeft = 20;
  grid.paddingTop = 30;
  grid.paddingBottom = 10;
  grid.paddingRight = 5;
  EXPECT_EQ(grid.GetAnchoredPosition(4), Vec2(220, -250));
  EXPECT_EQ(grid.GetAnchoredPosition(0), Vec2(20, -30));
  EXPECT_EQ(grid.GetSize(7), Vec2(625, 30 + 10 + 660));
  EXPECT_EQ(grid.GetSize(0).y, 30 + 10 + 220);  // no items still takes one row
}

// A 600 x 400 window (screen x 200..800, y 800..1200) over a grid of 100 x 100 cells, three a row,
// one every 200 units; the cells' centres sit 100 + 200 c across and 50 + 200 r down from the top.
class LazyListTest : public ui::test::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    window = Element(canvasEntity(), "Window", {600, 400});
    content = Element(window->entity(), "Content", {0, 0});
    content->pivot = {0, 1};  // hung from the window's top-left corner
    templ = Element(window->entity(), "Cell", {100, 100})->entity().AddComponent<Cell>();
    templ->entity().SetActive(false);
    grid.columnCount = 3;
    grid.spacing = {200, 200};
    grid.paddingLeft = 100;
    grid.paddingTop = 50;
    list = window->entity().AddComponent<LazyLoadView>();
    list->viewPort = window;
    list->contentStore = content;
    list->listViewConfig = &grid;
    list->itemTemplate = templ;
  }
  void Fill(int count) {
    list->Setup<Cell>(count, [this](int i, Cell& cell) {
      cell.index = i;
      cell.Active();
      ++filled;
    });
    runner.Step();  // the first update runs at the end of the frame
  }
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const auto& [i, view] : list->ShowingItems()) {
      EXPECT_EQ(static_cast<Cell*>(view)->index, i);
      shown.push_back(i);
    }
    return shown;
  }
  void ScrollTo(float y) {
    content->anchoredPosition.y = y;
    list->TriggerUpdateView();
  }
  size_t ViewsMade() const {
    size_t n = 0;
    for (const auto& child : content->entity().Children()) n += child->GetComponent<Cell>() != nullptr;
    return n;
  }

  RectTransform* window = nullptr;
  RectTransform* content = nullptr;
  Cell* templ = nullptr;
  VerticalGridViewConfig grid;
  LazyLoadView* list = nullptr;
  int filled = 0;
};

// The third row's top edge lies exactly on the window's bottom edge: touching is not overlapping.
TEST_F(LazyListTest, OnlyTheRowsOverlappingTheWindowAreMade) {
  Fill(30);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ViewsMade(), 6u);
  EXPECT_FLOAT_EQ(content->rect().height, 50 + 200 * 10);
}

TEST_F(LazyListTest, ScrollingOneRowReleasesTheTopRowAndReusesItsViewsForTheNewRow) {
  Fill(30);
  ScrollTo(200);
  EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ViewsMade(), 6u);
}

// A refill (the level list after the window changed shape) hands the same views back to the same
// items: each still lands on its own cell, not where a reused view's old position would put it.
TEST_F(LazyListTest, AViewTakenBackForItsOldItemLandsOnItsCell) {
  Fill(30);
  for (const auto& [i, view] : list->ShowingItems()) view->Inactive();
  Fill(30);
  ASSERT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (const auto& [i, view] : list->ShowingItems()) {
    const Rect cell = ui::RectOf(view->entity())->WorldRect();
    EXPECT_FLOAT_EQ(cell.x + cell.width / 2, 300.f + 200 * static_cast<float>(i % 3)) << "item " << i;
    EXPECT_FLOAT_EQ(cell.y + cell.height / 2, 1150.f - 200 * static_cast<float>(i / 3)) << "item " << i;
  }
}

TEST_F(LazyListTest, AJumpFarAwayEmptiesTheShownItemsAndFindsTheFirstVisibleOne) {
  Fill(30);
  ScrollTo(1200);
  EXPECT_EQ(Shown(), (std::vector<int>{18, 19, 20, 21, 22, 23}));
  ScrollTo(5000);  // past the end: nothing to show
  LogCapture log;
  list->TriggerUpdateView();
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Find An Item Need Show"));
}

TEST_F(LazyListTest, ItemsOffTheScreenAreNotMadeEvenInsideTheWindow) {
  window->anchoredPosition.x = -300;  // the window spans screen x -100..500
  grid.paddingLeft = 40;              // column 0 lies at x -110..-10, off the screen
  Fill(9);
  // The walk from the first visible index stops at the next one that is not visible (3, off the screen).
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2}));
}

TEST_F(LazyListTest, ZeroItemsShowNothingAndSayWhy) {
  LogCapture log;
  Fill(0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Find An Item Need Show"));
  EXPECT_FLOAT_EQ(content->rect().height, 50 + 200);
}

TEST_F(LazyListTest, AnItemViewOfAnotherKindIsLoggedAndLeftUnfilled) {
  LogCapture log;
  list->Setup<OtherCell>(3, [this](int, OtherCell&) { ++filled; });
  runner.Step();
  EXPECT_EQ(filled, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Wrong Cast!"));
  EXPECT_EQ(list->ShowingItems().size(), 3u);
}

}  // namespace
}  // namespace onestroke
