// One way to meet a missing binding or a broken assumption: an error line in the game's log, naming
// the component and its entity, and an early return with an empty or default result.
//
//   void HintCaller::CallHint() {
//     ONESTROKE_CHECK(hintCount);          // logs "HintCaller: hintCount is not set" and returns
//     ...
//   }
//   int Foo::Count() const { ONESTROKE_CHECK(list, 0); ... }
//
// A binding that may stay unset (an optional part, a holder with nothing registered yet) keeps its
// plain `if`: only what a component cannot do without goes through these checks.
//
// Components list their required bindings once, in RequiredBindings (see Component.h); the engine
// checks them when the component first becomes active. ONESTROKE_ASSERT is for programmer errors:
// the line goes to the log, then the program stops.
#pragma once

#include <string_view>

#include "platform/core/Log.h"

namespace onestroke {

// False, after an error line "<what> is not set" naming `owner`, when `present` is false.
bool CheckBinding(bool present, std::string_view what, const ILogContext* owner);

// Logs the failed condition with its place, then aborts.
[[noreturn]] void AssertFailed(std::string_view condition, std::string_view file, int line);

}  // namespace onestroke

// In a member function: logs and returns (with the value given after the binding, if any) when
// `binding` is null or false.
#define ONESTROKE_CHECK(binding, ...)                                                   \
  do {                                                                                  \
    if (!::onestroke::CheckBinding(static_cast<bool>(binding), #binding, this)) return __VA_ARGS__; \
  } while (false)

// In a member function, as a condition: true when `binding` is set; false after the same error line.
// For a binding whose use is one step among others that must still run:
//   if (ONESTROKE_BOUND(hintHandView)) hintHandView->HideHandHintView();
#define ONESTROKE_BOUND(binding) ::onestroke::CheckBinding(static_cast<bool>(binding), #binding, this)

// A programmer error: on in every build; the condition and its place reach the log before the stop.
#define ONESTROKE_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::onestroke::AssertFailed(#condition, __FILE__, __LINE__))
