// A money balance kept as a persisted double, with add, maximise and reset commands.
#pragma once

#include "progress/saved/SavedDataObjects.h"

namespace onestroke {

class IMoneyStore {
 public:
  virtual ~IMoneyStore() = default;
  virtual double Money() const = 0;
  virtual void SetMoney(double money) = 0;
  virtual Event<>& OnMoneyChanged() = 0;  // the value object's OnDataObjectChanged
};

class MoneyStoreObject final : public SavedDataDoubleObject, public IMoneyStore {
 public:
  using SavedDataDoubleObject::SavedDataDoubleObject;

  double Money() const override { return Value(); }
  void SetMoney(double money) override { SetValue(money); }
  Event<>& OnMoneyChanged() override { return OnDataObjectChanged; }

  void AddMoney(int32_t bonus) { SetMoney(Money() + bonus); }
  void MaxMoney() { SetMoney(Money() + 1000000); }
  void ResetMoney() { SetMoney(0); }
};

}  // namespace onestroke
