// The browser's frame loop: the browser calls one frame function, and between frames nothing of the
// game runs. A frame that may rest puts the loop to sleep until its time or the first input.
#pragma once

#include <functional>

namespace onestroke::web {

// `frame` runs one pass of the game and returns the seconds that may go by before the next one (0 or
// less than a frame: the next animation frame; negative: the loop ends). Returns at once.
void RunFrames(std::function<double()> frame);

// Runs the next frame at the next animation frame, ending a rest early.
void WakeFrames();

}  // namespace onestroke::web
