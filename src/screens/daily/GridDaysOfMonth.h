// The calendar's day grid: blanks up to the 1st's weekday (weeks start on Sunday), then one cell per day
// of the month, refilled whenever the month changes.
#pragma once

#include <vector>

#include "platform/core/DateTime.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "screens/daily/BtnDailyMonth.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {

class GameViewInstance;

class GridDaysOfMonth : public ComponentOf<GridDaysOfMonth> {
 public:
  ILevelScores* levelScoreStore = nullptr;
  IValueRef<DateTime>* month = nullptr;       // its year and month are shown
  BtnDailyMonth* dayTemplate = nullptr;       // hidden
  Entity* containerTF = nullptr;              // its layout puts seven cells a row
  const GameViewInstance* gameViewInstance = nullptr;  // which days have a level; every day without it

  void RefreshView();
  // Redraws the cells as they are (a new selected day), without refilling.
  void RefreshCells();
  std::vector<BtnDailyMonth*> Cells() const;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  mutable Pooler _pooler;
  Subscription _monthChanged;
};

}  // namespace onestroke
