// What puzzle play needs from the stores of other subsystems (saved values with their change event, scores),
// as narrow interfaces. The scene binds them to the game's shared objects; tests and tools may bind
// in-memory values.
#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "puzzle/colors/SavedValue.h"

namespace onestroke {

// One saved value: read, assign (every assignment raises OnDataChanged, even when unchanged).
template <class T>
class IValueRef : public ISavedValue<T> {
 public:
  virtual Event<T>& OnDataChanged() = 0;
};

// A value held in memory: the play field's own run-time flags and test bindings.
template <class T>
class MemoryValue final : public IValueRef<T> {
 public:
  explicit MemoryValue(T initial = T{}) : _value(initial) {}
  T Value() const override { return _value; }
  void SetValue(const T& value) override {
    _value = value;
    _changed.Raise(value);
  }
  Event<T>& OnDataChanged() override { return _changed; }

 private:
  T _value;
  Event<T> _changed;
};

// Level scores, the level being played per pack and daily-challenge records.
class ILevelScores {
 public:
  virtual ~ILevelScores() = default;
  virtual void SetLevelScore(const std::string& levelId, const std::string& packId, int score) = 0;
  virtual int GetLevelScore(const std::string& levelId) const = 0;
  virtual void SetLevelIsPlaying(const std::string& packId, const std::string& levelId) = 0;
  virtual std::string LevelIsPlaying(const std::string& packId) const = 0;
  virtual int GetLevelCountPassedOfPack(const std::string& packId) const = 0;
  virtual bool isDailyChallengePassed(const DateTime& day) const = 0;
  virtual void SetIsDailyChallengePassed(const DateTime& day, bool isPassed) = 0;
};

}  // namespace onestroke
