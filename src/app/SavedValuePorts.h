// Adapters from the persisted value objects to the narrow value ports of puzzle play (IValueRef, ILevelScores).
#pragma once

#include <memory>

#include "progress/saved/SavedDataObjects.h"
#include "progress/scores/LevelScoreStore.h"
#include "puzzle/PlayPorts.h"

namespace onestroke {

// A saved object seen as IValueRef<T>: bool, int and string objects pass through; dates and colours are
// converted to DateTime and Color (an out-of-range or null stored date reads as the default date-time).
template <class Object, class T>
class SavedValuePort final : public IValueRef<T> {
 public:
  explicit SavedValuePort(std::shared_ptr<Object> object)
      : _object(std::move(object)),
        _relay(_object->OnDataChanged.Connect([this](const auto& stored) { _changed.Raise(ToPort(stored)); })) {}
  SavedValuePort(const SavedValuePort&) = delete;
  SavedValuePort& operator=(const SavedValuePort&) = delete;

  T Value() const override { return ToPort(_object->Value()); }
  void SetValue(const T& value) override { _object->SetValue(FromPort(value)); }
  Event<T>& OnDataChanged() override { return _changed; }

 private:
  template <class S>
  static T ToPort(const S& stored) {
    if constexpr (std::is_same_v<S, std::shared_ptr<SerializedDate>>) {
      try {
        return stored ? stored->ToDateTime() : DateTime{};
      } catch (const std::out_of_range&) {
        return DateTime{};
      }
    } else if constexpr (std::is_same_v<S, std::shared_ptr<SerializedColor>>) {
      return stored ? stored->ToColor() : Color{};
    } else {
      return stored;
    }
  }
  static auto FromPort(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) return SerializedDate::From(value);
    else if constexpr (std::is_same_v<T, Color>) return SerializedColor::From(value);
    else return value;
  }

  std::shared_ptr<Object> _object;
  Event<T> _changed;
  Subscription _relay;
};

using BoolPort = SavedValuePort<SavedDataBoolObject, bool>;
using IntPort = SavedValuePort<SavedDataIntObject, int>;
using StringPort = SavedValuePort<SavedDataStringObject, std::string>;
using DatePort = SavedValuePort<SavedDataDateObject, DateTime>;
using ColorPort = SavedValuePort<SavedDataColorObject, Color>;

// The level score store seen as ILevelScores.
class LevelScoresPort final : public ILevelScores {
 public:
  explicit LevelScoresPort(std::shared_ptr<LevelScoreStore> store) : _store(std::move(store)) {}
  void SetLevelScore(const std::string& levelId, const std::string& packId, int score) override {
    _store->SetLevelScore(levelId, packId, score);
  }
  int GetLevelScore(const std::string& levelId) const override { return _store->GetLevelScore(levelId); }
  void SetLevelIsPlaying(const std::string& packId, const std::string& levelId) override {
    _store->SetLevelIsPlaying(packId, levelId);
  }
  std::string LevelIsPlaying(const std::string& packId) const override { return _store->LevelIsPlaying(packId); }
  bool isDailyChallengePassed(const DateTime& day) const override { return _store->isDailyChallengePassed(day); }
  void SetIsDailyChallengePassed(const DateTime& day, bool isPassed) override {
    _store->SetIsDailyChallengePassed(day, isPassed);
  }

 private:
  std::shared_ptr<LevelScoreStore> _store;
};

}  // namespace onestroke
