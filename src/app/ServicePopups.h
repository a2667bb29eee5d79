// The services' popups on the main scene's popup layer: the version-move prompt.
#pragma once

#include "app/PopupLayer.h"

namespace onestroke {

// The version prompt's view: message, the button to the new app with an arrow gliding towards it, and
// the standard close button (shown only when the answer allows it).
void AddVersionPrompt(PopupContext& c);

}  // namespace onestroke
