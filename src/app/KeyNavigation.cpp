// The keyboard focus with the board's dots as a source.
#include "app/KeyNavigation.h"

#include "puzzle/play/BoardFocus.h"
#include "widgets/focus/KeyboardFocus.h"

namespace onestroke {

KeyboardFocus* AddKeyNavigation(Entity& root, GameView& board, IValueRef<bool>* darkMode) {
  KeyboardFocus* focus = AddKeyboardFocus(root, darkMode);
  Entity* dots = focus->entity().CreateChild("BoardDots");
  dots->SetActive(false);  // wakes once bound
  auto* source = dots->AddComponent<BoardFocus>();
  source->gameView = &board;
  dots->SetActive(true);
  focus->sources.push_back(source);
  return focus;
}

}  // namespace onestroke
