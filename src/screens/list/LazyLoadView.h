// A scrolling list or grid that keeps item views only for the items that overlap its window: items
// that enter are taken from the list's pool and filled by the owner, items that leave go back.
#pragma once

#include <functional>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {

namespace ui {
class RectTransform;
}

// Where the items of a list lie.
class IListViewConfig {
 public:
  virtual ~IListViewConfig() = default;
  // The item's pivot relative to the content's top-left corner (x right, y up: rows below are negative).
  virtual Vec2 GetAnchoredPosition(int itemIndex) const = 0;
  // The content's size for that many items.
  virtual Vec2 GetSize(int itemCount) const = 0;
};

// Rows of `columnCount` cells growing downwards; `spacing` is one cell's step (cell plus gap).
class VerticalGridViewConfig final : public IListViewConfig {
 public:
  float paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
  Vec2 spacing{100, 100};
  int columnCount = 1;  // at least 1

  Vec2 GetAnchoredPosition(int itemIndex) const override;
  Vec2 GetSize(int itemCount) const override;
};

// Design note: visibility of an index without a view comes from the layout rule alone, so finding
// what to show creates nothing; an update walks out from the shown range and stops at the first
// index that is not visible, so it touches only the shown items and the newly visible ones.
class LazyLoadView : public ComponentOf<LazyLoadView> {
 public:
  ui::RectTransform* viewPort = nullptr;
  ui::RectTransform* contentStore = nullptr;
  const IListViewConfig* listViewConfig = nullptr;
  ObjPooler* itemTemplate = nullptr;  // hidden; its rectangle gives every item's size

  const IListViewConfig* ListViewConfig() const { return listViewConfig; }

  // Sizes the content for `itemCount` items; `setupItemView(index, item)` fills one item view and
  // activates it. The first update runs at the end of this frame.
  template <class T>
  void Setup(int itemCount, std::function<void(int, T&)> setupItemView) {
    SetupAny(itemCount, [setupItemView = std::move(setupItemView), this](int index, ObjPooler& item) {
      if (auto* typed = dynamic_cast<T*>(&item))
        setupItemView(index, *typed);
      else
        Log::Info("Wrong Cast!", this);
    });
  }
  // Releases items that left the window, then shows those that entered it.
  void TriggerUpdateView();

  // The shown item views by index.
  const std::map<int, ObjPooler*>& ShowingItems() const { return _showingItemDictionary; }
  int ItemCount() const { return _listDataCount; }
  // Whether the item at `index` overlaps the window (and the screen), from the layout rule alone.
  bool IsIndexVisible(int index);

 private:
  void SetupAny(int itemCount, std::function<void(int, ObjPooler&)> setupItem);
  Routine IeFirstUpdate();
  void HideInvisibleItem();
  void ShowNeedVisibleItem();
  void ShowItem(int index);
  bool IsViewVisible(ObjPooler& item);
  bool InWindow(Vec2 worldMin, Vec2 worldMax);  // overlaps the window
  bool OnScreen(Vec2 worldMin, Vec2 worldMax) const;

  Pooler _pooler;
  int _listDataCount = 0;
  std::function<void(int, ObjPooler&)> _actionSetupItem;
  std::map<int, ObjPooler*> _showingItemDictionary;
};

// False when the two rectangles only touch or do not meet.
bool CheckTwoRectOverlap(Vec2 min1, Vec2 max1, Vec2 min2, Vec2 max2);

}  // namespace onestroke
