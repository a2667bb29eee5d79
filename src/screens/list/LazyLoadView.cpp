// The lazy list: layout rule, visibility, release and materialise passes.
#include "screens/list/LazyLoadView.h"

#include <vector>

#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "widgets/pool/ObjPooler.h"

namespace onestroke {

// Keeps views just for the items that overlap the window, finding each cell by arithmetic on its
// index. SetupAny sizes the content, stores the fill callback and puts the first pass off to the
// end of the frame; TriggerUpdateView then releases views that left before it looks for indices
// that entered. Both passes share _showingItemDictionary and treat the shown indices as one
// unbroken run. Cells count right and down from the content's top-left corner: with three columns,
// index 7 lands in row 2, column 1, so its y is -2 * spacing.y - paddingTop.
Vec2 VerticalGridViewConfig::GetAnchoredPosition(int itemIndex) const {
  const int columns = std::max(columnCount, 1);
  const int row = itemIndex / columns;
  const int column = itemIndex - row * columns;
  return {paddingLeft + spacing.x * static_cast<float>(column), -spacing.y * static_cast<float>(row) - paddingTop};
}

// Rounds the row count up: with three columns, 6 items give 5 / 3 + 1 = 2 rows and 7 give 6 / 3 +
// 1 = 3. With no items, integer division truncates -1 / 3 to 0, so a grid of several columns still
// gets the height of one row.
Vec2 VerticalGridViewConfig::GetSize(int itemCount) const {
  const int columns = std::max(columnCount, 1);
  return {paddingLeft + paddingRight + spacing.x * static_cast<float>(columns),
          paddingTop + paddingBottom + spacing.y * static_cast<float>((itemCount - 1) / columns + 1)};
}

bool CheckTwoRectOverlap(Vec2 min1, Vec2 max1, Vec2 min2, Vec2 max2) {
  return !(min1.x >= max2.x || max1.x <= min2.x || min1.y >= max2.y || max1.y <= min2.y);
}

void LazyLoadView::SetupAny(int itemCount, std::function<void(int, ObjPooler&)> setupItem) {
  if (!viewPort || !contentStore || !listViewConfig || !itemTemplate) {
    Log::Warning("LazyLoadView is missing its window, content, layout rule or item template", this);
    return;
  }
  auto* templateRect = ui::RectOf(itemTemplate->entity());
  contentStore->SetAnchors({0, 1});
  // ShowItem assigns anchoredPosition without setting anchors, so the template has to be anchored
  // at the corner the layout rule measures from.
  if (templateRect) templateRect->SetAnchors({0, 1});
  const Vec2 size = listViewConfig->GetSize(itemCount);
  contentStore->SetSizeWithCurrentAnchors(ui::Axis::Horizontal, size.x);
  contentStore->SetSizeWithCurrentAnchors(ui::Axis::Vertical, size.y);
  _showingItemDictionary.clear();
  _listDataCount = itemCount;
  _actionSetupItem = std::move(setupItem);
  // An inactive list just records the setup; no item appears until something calls
  // TriggerUpdateView.
  if (isActiveAndEnabled()) StartRoutine(IeFirstUpdate());
}

Routine LazyLoadView::IeFirstUpdate() {
  co_await EndOfFrame();
  TriggerUpdateView();
}

// Release comes first so that the freed views can serve the items that enter, and so that the
// lowest index left in the map is a visible one for ShowNeedVisibleItem to start from.
void LazyLoadView::TriggerUpdateView() {
  if (!viewPort || !contentStore || !listViewConfig || !itemTemplate) return;
  HideInvisibleItem();
  ShowNeedVisibleItem();
}

// The canvas's camera sees the screen: world units are screen pixels there.
bool LazyLoadView::OnScreen(Vec2 worldMin, Vec2 worldMax) const {
  const ui::Canvas* canvas = ui::CanvasOf(entity());
  // Without a canvas there is no screen size to compare with, so the window test alone decides.
  if (!canvas) return true;
  const Vec2 screen = canvas->pixelSize();
  return worldMax.x > 0 && worldMin.x < screen.x && worldMax.y > 0 && worldMin.y < screen.y;
}

bool LazyLoadView::IsIndexVisible(int index) {
  const auto* templateRect = ui::RectOf(itemTemplate->entity());
  const Rect item = templateRect ? templateRect->rect() : Rect{};
  contentStore->SyncWithAncestors();
  const Rect content = contentStore->rect();
  const Vec2 topLeft{content.x, content.y + content.height};
  const Vec2 p = topLeft + listViewConfig->GetAnchoredPosition(index);
  const Vec2 a = contentStore->transform().TransformPoint(p + Vec2(item.x, item.y));
  const Vec2 b = contentStore->transform().TransformPoint(p + Vec2(item.x + item.width, item.y + item.height));
  const Vec2 worldMin{std::min(a.x, b.x), std::min(a.y, b.y)}, worldMax{std::max(a.x, b.x), std::max(a.y, b.y)};
  return OnScreen(worldMin, worldMax) && InWindow(worldMin, worldMax);
}

// Judged in the window's own units, so a popup growing in (drawn small for a moment) does not count
// every item as inside it.
bool LazyLoadView::InWindow(Vec2 worldMin, Vec2 worldMax) {
  const Vec2 a = viewPort->transform().InverseTransformPoint(worldMin);
  const Vec2 b = viewPort->transform().InverseTransformPoint(worldMax);
  const Rect window = viewPort->rect();
  return CheckTwoRectOverlap({window.x, window.y}, {window.x + window.width, window.y + window.height},
                             {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

bool LazyLoadView::IsViewVisible(ObjPooler& item) {
  auto* rect = ui::RectOf(item.entity());
  if (!rect) return false;
  const Rect world = rect->WorldRect();
  const Vec2 worldMin{world.x, world.y}, worldMax{world.x + world.width, world.y + world.height};
  return OnScreen(worldMin, worldMax) && InWindow(worldMin, worldMax);
}

void LazyLoadView::HideInvisibleItem() {
  // Iterates over a copy, because release erases from the map.
  const std::vector<std::pair<int, ObjPooler*>> shown(_showingItemDictionary.begin(), _showingItemDictionary.end());
  auto release = [this](const std::pair<int, ObjPooler*>& entry) {
    if (IsViewVisible(*entry.second)) return false;
    entry.second->Inactive();
    _showingItemDictionary.erase(entry.first);
    return true;
  };
  // Each walk stops at the first view still visible: if 3 to 11 are shown and 6 to 14 should be,
  // this one releases 3, 4 and 5, and the one from the back stops at 11 at once.
  for (auto it = shown.begin(); it != shown.end() && release(*it); ++it) {
  }
  for (auto it = shown.rbegin(); it != shown.rend() && release(*it); ++it) {
  }
}

void LazyLoadView::ShowNeedVisibleItem() {
  // Items without a size yet (a list filled before its window was laid out) would all fit in the window
  // at once: nothing shows until the owner fills the list again at its real size.
  const auto* templateRect = ui::RectOf(itemTemplate->entity());
  if (templateRect && (templateRect->rect().width < 1 || templateRect->rect().height < 1)) return;
  int seed = 0;
  if (!_showingItemDictionary.empty()) {
    seed = _showingItemDictionary.begin()->first;
  } else {
    seed = -1;
    for (int i = 0; i < _listDataCount && seed < 0; ++i)
      if (IsIndexVisible(i)) seed = i;
    if (seed < 0) {
      Log::Error("Cannot Find An Item Need Show", this);
      seed = 0;
    }
  }
  auto visit = [this](int index) {
    if (!IsIndexVisible(index)) return false;
    if (!_showingItemDictionary.contains(index)) ShowItem(index);
    return true;
  };
  for (int i = seed; i < _listDataCount && visit(i); ++i) {
  }
  for (int i = seed; i >= 0 && i < _listDataCount && visit(i); --i) {
  }
}

void LazyLoadView::ShowItem(int index) {
  ObjPooler* view = _pooler.GetObj(itemTemplate, &contentStore->entity());
  if (!view) return;
  if (_actionSetupItem) _actionSetupItem(index, *view);
  _showingItemDictionary[index] = view;
  auto* rect = ui::RectOf(view->entity());
  const auto* templateRect = ui::RectOf(itemTemplate->entity());
  if (!rect) return;
  // Placed after the setup callback, so the layout rule has the last word on position and the
  // template on size.
  rect->anchoredPosition = listViewConfig->GetAnchoredPosition(index);
  if (templateRect) {
    rect->SetSizeWithCurrentAnchors(ui::Axis::Horizontal, templateRect->rect().width);
    rect->SetSizeWithCurrentAnchors(ui::Axis::Vertical, templateRect->rect().height);
  }
  rect->Sync();
}

}  // namespace onestroke
