// The process-wide screen facts.
#include "platform/core/Screen.h"

namespace onestroke {
namespace {
// Keeps one set of screen facts, built on first use, and stores a differing set before raising the
// event, so handlers already read the new values.
ScreenFacts& Current() {
  static ScreenFacts facts;
  return facts;
}
}  // namespace

const ScreenFacts& Screen::Facts() { return Current(); }

void Screen::Set(const ScreenFacts& facts) {
  if (Current() == facts) return;
  Current() = facts;
  onChanged().Raise();
}

Event<>& Screen::onChanged() {
  static Event<> changed;
  return changed;
}

}  // namespace onestroke
