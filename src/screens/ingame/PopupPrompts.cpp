// The share prompt's close.
#include "screens/ingame/PopupPrompts.h"

namespace onestroke {

// Moves the offer on before closing the prompt: step 1 closed at 120 wins becomes max(2, 120 / 50
// + 1) = 3, due at 150 wins.
void PopupShareGamePickHint::closeTrigger() {
  if (winCount && indexStepAskShareGamePickHint)
    indexStepAskShareGamePickHint->SetValue(NextStep(indexStepAskShareGamePickHint->Value(), winCount->Value()));
  else
    Log::Warning("PopupShareGamePickHint is missing its win count or its step", this);
  Close();
}

}  // namespace onestroke
