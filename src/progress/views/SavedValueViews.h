// Scene components that forward a persisted value to scene-wired hooks (labels, colours, visibility):
// once when they become active and after every change while active.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "progress/saved/SavedDataObjects.h"

namespace onestroke {

// Subscribes UpdateView to the target's OnDataChanged while active, and updates on activation.
template <class Self, class Target>
class SavedObjectViewOf : public ComponentOf<Self> {
 public:
  void RequiredBindings(BindingCheck& check) const override { check(target, "target"); }
  void OnEnable() override {
    _targetChanged = target->OnDataChanged.Connect([this](const auto&) { static_cast<Self*>(this)->UpdateView(); });
    static_cast<Self*>(this)->UpdateView();
  }
  void OnDisable() override { _targetChanged.Reset(); }

  std::shared_ptr<Target> target;

 private:
  Subscription _targetChanged;
};

class SavedBoolObjectView final : public SavedObjectViewOf<SavedBoolObjectView, SavedDataBoolObject> {
 public:
  void UpdateView();  // onActive when true, onInactive when false
  Event<> onActive;
  Event<> onInactive;
};

class SavedInt1ObjectView final : public SavedObjectViewOf<SavedInt1ObjectView, SavedDataIntObject> {
 public:
  void UpdateView();
  Event<int32_t> onChanged;
};

class SavedStringObjectView final : public SavedObjectViewOf<SavedStringObjectView, SavedDataStringObject> {
 public:
  void UpdateView();
  Event<std::string> updateCallBack;
};

class SavedDateObjectView final : public SavedObjectViewOf<SavedDateObjectView, SavedDataDateObject> {
 public:
  void UpdateView();  // a null or out-of-range stored date is logged and raises nothing
  Event<DateTime> updateDateCallback;
};

class SavedColorObjectView final : public SavedObjectViewOf<SavedColorObjectView, SavedDataColorObject> {
 public:
  void UpdateView();  // a null stored colour is logged and raises nothing
  Event<Color> updateColorCallback;
};

// Several counters at once, each shown as its value + delta.
class SavedIntObjectView : public ComponentOf<SavedIntObjectView> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  virtual void UpdateView();  // updateIntCallBack(values), then updateStringCallBack(their decimal texts)

  std::vector<std::shared_ptr<SavedDataIntObject>> targets;
  int32_t delta = 0;
  Event<std::vector<int32_t>> updateIntCallBack;
  Event<std::vector<std::string>> updateStringCallBack;

 private:
  std::vector<Subscription> _targetsChanged;
};

}  // namespace onestroke
