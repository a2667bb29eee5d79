// The standard popup's look: long titles and button labels drawn inside their places.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/popups/PopupLook.h"
#include "ui/UiFixture.h"

namespace onestroke {
namespace {

class PopupLookTest : public ui::test::CanvasTest {};

// A title or a button label too long for its place (a long translation) is drawn inside it: the title on
// two lines clear of the close button, a label shrunk off the button's rounded ends and clear of its icon.
TEST_F(PopupLookTest, ALongTitleAndALongButtonLabelAreDrawnInsideTheirPlace) {
  PopupKit kit;
  PopupFrame f = BuildPopupFrame(canvasEntity(), "PopupLong", {920, 900}, "", kit);
  f.title->text = "Would you like to share this game";  // 957 pixels on one line
  ui::Button* button = AddLabelButton(f.body->entity(), "LongButton", "Share for three free hints",
                                      {0.5f, 0}, {0, 110}, {520, 120}, kit, *f.painter);
  ui::Button* withIcon = AddLabelButton(f.body->entity(), "IconButton", "Daily challenge of today", {0.5f, 0},
                                        {0, 300}, {800, 150}, kit, *f.painter);
  StartLabelAfterIcon(*withIcon, 150);  // an icon in the first 150 units
  ui::test::RecordingBackend target{1000, 2000};
  canvas->Draw(target);
  const Rect panel = ui::RectOf(f.panel->entity())->WorldRect();
  const Rect close = ui::RectOf(f.closeButton->entity())->WorldRect();
  const Rect pill = ui::RectOf(button->entity())->WorldRect();
  int titleLines = 0;
  for (const auto& drawn : target.texts) {
    // The recording backend measures half the pixel size per character.
    const float left = drawn.topLeft.x, right = left + 0.5f * drawn.style.pixelSize * static_cast<float>(drawn.text.size());
    if (drawn.text.starts_with("Daily")) {
      const Rect iconButton = ui::RectOf(withIcon->entity())->WorldRect();
      EXPECT_GE(left, iconButton.x + 150 - 0.5f) << drawn.text;
      EXPECT_LE(right, iconButton.x + iconButton.width - iconButton.height * 0.3f + 0.5f) << drawn.text;
    } else if (drawn.text.starts_with("Share")) {
      EXPECT_LT(drawn.style.pixelSize, 44) << "drawn smaller";
      EXPECT_GE(left, pill.x + pill.height * 0.3f - 0.5f) << drawn.text;
      EXPECT_LE(right, pill.x + pill.width - pill.height * 0.3f + 0.5f) << drawn.text;
    } else {
      ++titleLines;
      EXPECT_GE(left, panel.x) << drawn.text;
      EXPECT_LE(right, close.x) << drawn.text;
    }
  }
  EXPECT_EQ(titleLines, 2);
}

// A row of buttons made 900 units wide is drawn smaller, whole, in a narrower card, and at its own size in
// a card wide enough for it.
TEST_F(PopupLookTest, AFixedRowIsDrawnSmallerInANarrowCardOnly) {
  ui::RectTransform* card = Element(canvasEntity(), "Card", {700, 400});
  ui::RectTransform* row = Element(card->entity(), "Row", {900, 130});
  row->entity().AddComponent<ScaleToFitWidth>()->margin = 30;
  runner.Step();
  EXPECT_FLOAT_EQ(row->transform().localScale.x, (700.f - 60) / 900);
  EXPECT_FLOAT_EQ(row->WorldRect().width, 640);
  card->sizeDelta.x = 1000;
  runner.Step();
  EXPECT_FLOAT_EQ(row->transform().localScale.x, 1);
}

}  // namespace
}  // namespace onestroke
