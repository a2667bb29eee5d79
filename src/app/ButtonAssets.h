// The press behaviours every button of the game carries: the press sound and the press-scale curve,
// one shared asset each (per engine: Engine::Shared<ButtonAssets>()).
#pragma once

#include <vector>

#include "screens/popups/ButtonTemplate.h"

namespace onestroke {

class ButtonAssets {
 public:
  ButtonAssets();  // the running engine's sound front and button sound

  PlaySoundButtonTemplate pressSound;
  ScaleAnimButtonTemplate pressScale;

  // What a button's ButtonTemplateHelper lists: sound first, then scale.
  std::vector<ButtonTemplateElement*> Elements() { return {&pressSound, &pressScale}; }
};

}  // namespace onestroke
