// Grid and vertical layout groups: cell places, column counts, inactive children, fitting.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Layout.h"

namespace onestroke::ui::test {
namespace {

// Each test builds a box of small children under the fixture's canvas, adds a layout group to it,
// and lets UpdateLayout place the children. Results are read back as offsets from the box's
// top-left corner with y running down, so expected values follow directly from padding, cell size
// and spacing. Group settings are written before UpdateLayout, which turns them into positions.
class LayoutTest : public CanvasTest {
 protected:
  // A 640 x 800 container centred on the canvas with `count` 50 x 50 children.
  RectTransform* Container(int count) {
    RectTransform* box = Element(canvasEntity(), "Box", {640, 800});
    for (int i = 0; i < count; ++i) Element(box->entity(), "Item" + std::to_string(i), {50, 50});
    return box;
  }
  // The index counts inactive children too, so it need not equal the child's cell.
  static RectTransform* Child(RectTransform* box, int i) { return RectOf(*box->entity().Children()[i]); }
  // Top-left corner of a child, relative to the container's top-left corner (x right, y down).
  static Vec2 TopLeftInBox(RectTransform* box, RectTransform* child) {
    // World rectangles have their origin at the bottom left with y up, so the top edges are
    // subtracted to get a downward offset: box top 1400 minus child top 1370 gives 30.
    const Rect b = box->WorldRect(), c = child->WorldRect();
    return {c.x - b.x, (b.y + b.height) - (c.y + c.height)};
  }
};

TEST_F(LayoutTest, GridPlacesCellsInRowsOfTheColumnCount) {
  RectTransform* box = Container(7);
  auto* grid = box->entity().AddComponent<GridLayoutGroup>();
  grid->cellSize = {180, 200};
  grid->spacing = {20, 20};
  // The order is left, right, top, bottom.
  grid->padding = {20, 0, 30, 10};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->fitHeight = true;
  canvas->UpdateLayout();
  EXPECT_EQ(TopLeftInBox(box, Child(box, 0)), Vec2(20, 30));
  // Index 4 is row 1, column 1: x = 20 + 180 + 20 and y = 30 + 200 + 20.
  EXPECT_EQ(TopLeftInBox(box, Child(box, 4)), Vec2(220, 250));
  EXPECT_EQ(TopLeftInBox(box, Child(box, 6)), Vec2(20, 470));
  EXPECT_EQ(Child(box, 4)->size(), Vec2(180, 200));
  EXPECT_FLOAT_EQ(box->rect().height, 30 + 10 + 3 * 200 + 2 * 20);
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
  RectTransform* box = Container(8);
  auto* grid = box->entity().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->padding = {10, 10, 0, 0};
  canvas->UpdateLayout();
  // Of 640 units, 620 remain inside the padding, enough for six cells of 100.
  EXPECT_EQ(grid->ColumnCount(8), 6);
  EXPECT_EQ(TopLeftInBox(box, Child(box, 6)), Vec2(10, 100));
  grid->spacing = {10, 0};
  // Five cells and four gaps take 540; a sixth would need 650. The count follows the fields
  // without another layout pass.
  EXPECT_EQ(grid->ColumnCount(8), 5);
}

TEST_F(LayoutTest, InactiveChildrenTakeNoCellAndTheBlockFollowsTheAlignment) {
  RectTransform* box = Container(3);
  auto* grid = box->entity().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = Alignment::MiddleCenter;
  box->entity().Children()[0]->SetActive(false);
  canvas->UpdateLayout();
  // Two cells 200 wide in a 640 x 800 box: centred at x 220, y 350.
  EXPECT_EQ(TopLeftInBox(box, Child(box, 1)), Vec2(220, 350));
  EXPECT_EQ(TopLeftInBox(box, Child(box, 2)), Vec2(320, 350));
}

TEST_F(LayoutTest, VerticalListStacksChildrenWithSpacing) {
  RectTransform* box = Container(2);
  Child(box, 1)->sizeDelta = {80, 30};
  auto* list = box->entity().AddComponent<VerticalLayoutGroup>();
  list->padding = {10, 20, 5, 7};
  list->spacing = 4;
  list->fitHeight = true;
  canvas->UpdateLayout();
  EXPECT_EQ(TopLeftInBox(box, Child(box, 0)), Vec2(10, 5));
  // 5 of top padding, 50 for the first child and 4 of spacing. The width of 610 below is 640 less
  // the side paddings of 10 and 20, while the height stays the child's own.
  EXPECT_EQ(TopLeftInBox(box, Child(box, 1)), Vec2(10, 59));
  EXPECT_EQ(Child(box, 1)->size(), Vec2(610, 30));
  EXPECT_FLOAT_EQ(box->rect().height, 5 + 50 + 4 + 30 + 7);

  list->childForceExpandWidth = false;
  list->childAlignment = Alignment::UpperRight;
  // The first pass left this child 610 wide, so its own width is set again before the second.
  Child(box, 1)->sizeDelta = {80, 30};
  canvas->UpdateLayout();
  EXPECT_EQ(TopLeftInBox(box, Child(box, 1)), Vec2(640 - 20 - 80, 59));
}

}  // namespace
}  // namespace onestroke::ui::test
