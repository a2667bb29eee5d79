// Statistics view: a scrolling column of rows, each a label on the left and its figure on the right.
#include "screens/stats/StatisticsScreens.h"

#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "widgets/common/InterfaceParts.h"

namespace onestroke {

namespace {

// Builds the statistics popup's view and hands PopupStatistics the pointers it later writes
// through. Summary rows are made once, here, with their value texts stored in popup->rows; pack
// rows are only prepared, as an empty container and a hidden template that RefreshView clones.
// Both kinds of row go through FillFigureRow, so they share one look. The caller still has to set
// readFigures before the popup opens, because RefreshView checks for it.
constexpr float kFigureRowHeight = 130;
constexpr float kValueWidth = 300;  // the figure's room at the row's right

// A card with its label (`textKey`, or set later when empty) and its figure; returns the figure.
ui::Text* FillFigureRow(ui::RectTransform* rect, const char* textKey, UiColorPainter& painter) {
  for (ui::Image* piece : AddRoundedFill(*rect, 36)) painter.Add(piece, UiColorRole::CircleBkg);
  constexpr float kInset = 45;
  // The label takes what the figure leaves free: in a row 920 wide it gets 920 - 390 = 530, from
  // 45 to 575, and the figure runs from 575 to 875. The anchors set below stretch it across the
  // row, which is why its width here is negative.
  ui::Text* label = AddLabel(rect->entity(), "Label", {0, 0.5f}, {-kValueWidth / 2, 0},
                             {-(2 * kInset + kValueWidth), kFigureRowHeight - 16}, 42, false, UiColorRole::Text1, painter);
  ui::RectTransform* labelRect = ui::RectOf(label->entity());
  labelRect->anchorMin = {0, 0.5f};
  labelRect->anchorMax = {1, 0.5f};
  label->alignment = ui::Alignment::MiddleLeft;
  label->wrap = true;
  label->minFontSize = 30;
  // An empty key marks the pack template, whose label RefreshView fills with the pack's name.
  // RefreshView finds both texts by the names "Label" and "Value", so these must stay in step with
  // it.
  if (*textKey) LocalizeLabel(*label, textKey);
  ui::Text* value = AddLabel(rect->entity(), "Value", {1, 0.5f}, {-kInset - kValueWidth / 2, 0},
                             {kValueWidth, kFigureRowHeight - 16}, 46, true, UiColorRole::Text1, painter);
  value->alignment = ui::Alignment::MiddleRight;
  value->wrap = false;
  value->minFontSize = 30;
  return value;
}

ui::RectTransform* AddFigureRowRect(Entity& list, const char* name) {
  return AddRect(list, name, {0.5f, 1}, {0, 0}, {0, kFigureRowHeight});
}

}  // namespace

PopupStatistics* BuildStatistics(Entity& layer, const PopupKit& kit) {
  PopupFrame f = BuildPopupFrame(layer, "PopupStatistics", {0, 0}, "statistics.title", kit);
  auto* popup = AttachPopup<PopupStatistics>(f);
  if (auto* limit = f.panel->entity().GetComponent<PanelSizeLimit>()) limit->maxSize.x = 1000;

  ScrollList list = BuildScrollList(f.body->entity(), 0);
  auto* stack = list.content->entity().AddComponent<ui::VerticalLayoutGroup>();
  stack->padding = {40, 40, 10, 40};
  stack->spacing = 18;
  stack->fitHeight = true;
  Entity& rows = list.content->entity();
  UiColorPainter& painter = *f.painter;
  struct Figure {
    const char *key, *textKey;
  };
  const Figure figures[] = {
      {"levelsWon", "statistics.levelsWon"}, {"dailyWon", "statistics.dailyWon"},
      {"streak", "statistics.streak"},       {"bestStreak", "statistics.bestStreak"},
      {"hintsUsed", "statistics.hintsUsed"}, {"timePlayed", "statistics.timePlayed"},
  };
  // The key names the entity and also selects the figure in RefreshView; a key not handled there
  // would leave its row's value unwritten.
  for (const Figure& figure : figures)
    popup->rows.push_back({figure.key, FillFigureRow(AddFigureRowRect(rows, figure.key), figure.textKey, painter)});
  ui::Text* header = AddLabel(rows, "PacksHeader", {0.5f, 1}, {0, 0}, {0, 90}, 40, true, UiColorRole::Text2, painter);
  header->alignment = ui::Alignment::LowerLeft;
  LocalizeLabel(*header, "statistics.perPack");
  // RefreshView takes every child of this container for a pack line, so nothing else may be placed
  // in it.
  ui::RectTransform* packRows = AddRect(rows, "Packs", {0.5f, 1}, {0, 0}, {0, 0});
  auto* packStack = packRows->entity().AddComponent<ui::VerticalLayoutGroup>();
  packStack->spacing = 18;
  packStack->fitHeight = true;
  popup->packRows = &packRows->entity();
  // The pack row's template waits outside the list, hidden; each copy paints its own parts.
  ui::RectTransform* packRow = AddFigureRowRect(f.body->entity(), "PackRowTemplate");
  auto* rowPainter = packRow->entity().AddComponent<UiColorPainter>();
  rowPainter->colors = kit.colors;
  FillFigureRow(packRow, "", *rowPainter);
  packRow->entity().SetActive(false);
  popup->packRowTemplate = &packRow->entity();
  return popup;
}

}  // namespace onestroke
