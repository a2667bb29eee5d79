// The services' popups on the main scene's popup layer: the version-move prompt and the tracking prompt.
#pragma once

#include "app/PopupLayer.h"

namespace onestroke {

// The version prompt's view: message, the button to the new app with an arrow gliding towards it, and
// the standard close button (shown only when the answer allows it).
void AddVersionPrompt(PopupContext& c);
// The tracking prompt's view: its message and a button that goes on (the system's question, which this
// platform does not have) by closing it.
void AddTrackingPrompt(PopupContext& c);

}  // namespace onestroke
