// Updates of the saved-value views.
#include "progress/views/SavedValueViews.h"

#include <stdexcept>

namespace onestroke {

// Each UpdateView reads the current value from its target instead of using the event's argument,
// so activation and later changes take the same path. Dates and colours can be null and are
// converted before their hooks are raised. The multi-counter view keeps one subscription per
// non-null target.
void SavedBoolObjectView::UpdateView() {
  if (target->Value())
    onActive.Raise();
  else
    onInactive.Raise();
}

void SavedInt1ObjectView::UpdateView() { onChanged.Raise(target->Value()); }

void SavedStringObjectView::UpdateView() { updateCallBack.Raise(target->Value()); }

void SavedDateObjectView::UpdateView() {
  const auto date = target->Value();
  if (!date) {
    Log::Warning("No date stored under " + target->DataKey(), this);
    return;
  }
  try {
    updateDateCallback.Raise(date->ToDateTime());
  } catch (const std::out_of_range& e) {
    Log::Error(e.what(), this);
  }
}

void SavedColorObjectView::UpdateView() {
  const auto color = target->Value();
  if (!color) {
    Log::Warning("No colour stored under " + target->DataKey(), this);
    return;
  }
  updateColorCallback.Raise(color->ToColor());
}

void SavedIntObjectView::OnEnable() {
  for (const auto& t : targets)
    if (t) _targetsChanged.push_back(t->OnDataChanged.Connect([this](int32_t) { UpdateView(); }));
  UpdateView();
}

void SavedIntObjectView::OnDisable() { _targetsChanged.clear(); }

void SavedIntObjectView::UpdateView() {
  std::vector<int32_t> values;
  std::vector<std::string> texts;
  for (const auto& t : targets) {
    // Skipped targets leave no gap, so a position in the results can differ from the position in
    // `targets`.
    if (!t) continue;
    // Unsigned addition wraps on overflow instead of being undefined: 2147483647 with delta 1
    // gives -2147483648.
    const auto v = static_cast<int32_t>(static_cast<uint32_t>(t->Value()) + static_cast<uint32_t>(delta));
    values.push_back(v);
    texts.push_back(std::to_string(v));
  }
  updateIntCallBack.Raise(values);
  updateStringCallBack.Raise(texts);
}

}  // namespace onestroke
