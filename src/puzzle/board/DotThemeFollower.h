// Keeps the board's dots on the chosen dot theme: every dot redraws its picture and tint the moment the
// player picks another theme, without waiting for the next level.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class PathManager;

class DotThemeFollower : public ComponentOf<DotThemeFollower> {
 public:
  PathManager* pathManager = nullptr;
  IValueRef<int>* currentBgThemeDotIndex = nullptr;  // the saved theme choice, which outlives the scene

  void RequiredBindings(BindingCheck& check) const override {
    check(pathManager, "pathManager");
    check(currentBgThemeDotIndex, "currentBgThemeDotIndex");
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subscription _themeChanged;
};

}  // namespace onestroke
