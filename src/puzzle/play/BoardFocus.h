// The board's dots as keyboard focus targets: the arrows move over them (a dot's move looks at the other
// dots first), and pressing the focused dot touches it as a tap would: the first press starts the
// stroke there, the next ones draw the stroke on to it.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "widgets/focus/KeyboardFocus.h"

namespace onestroke {

class GameView;
struct LevelVertices;

class BoardFocus : public ComponentOf<BoardFocus>, public IFocusSource {
 public:
  static constexpr int kDotsGroup = 1;

  GameView* gameView = nullptr;

  void RequiredBindings(BindingCheck& check) const override;
  // The dots a tap would reach now, named "Dot:<id>", in file order.
  void AddFocusTargets(std::vector<FocusTarget>& targets) override;
  std::optional<Rect> Locate(const void* key) const override;
  void Activate(const void* key) override;
  // The dot the stroke goes on from, else the first dot in reading order.
  const void* PreferredKey() override;

 private:
  // The square of the dot's touch reach round its centre, in screen pixels, while a tap there would
  // reach the board (on the screen, no interface over it).
  std::optional<Rect> SpotOf(const LevelVertices& dot) const;
  const LevelVertices* DotOfKey(const void* key) const;
};

}  // namespace onestroke
