// A money balance kept as a persisted double, with add, maximise and reset commands.
#pragma once

#include "progress/saved/SavedDataObjects.h"

namespace onestroke {

class MoneyStoreObject final : public SavedDataDoubleObject {
 public:
  using SavedDataDoubleObject::SavedDataDoubleObject;

  double Money() const { return Value(); }
  void SetMoney(double money) { SetValue(money); }
  Event<>& OnMoneyChanged() { return OnDataObjectChanged; }  // the value object's OnDataObjectChanged

  void AddMoney(int32_t bonus) { SetMoney(Money() + bonus); }
  void MaxMoney() { SetMoney(Money() + 1000000); }
  void ResetMoney() { SetMoney(0); }
};

}  // namespace onestroke
