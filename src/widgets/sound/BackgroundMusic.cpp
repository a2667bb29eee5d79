// Starts a scene's looping music.
#include "widgets/sound/BackgroundMusic.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "widgets/sound/SoundManager.h"

namespace onestroke {

// Checks that there is a front and a clip, then waits one frame in a routine before asking for the
// loop; otherwise it only logs a warning.
void BackgroundMusic::Start() {
  if (!soundManagerEvent || !clip) {
    Log::Warning("no music to play", this);
    return;
  }
  StartRoutine(IePlayAfterFirstFrame());
}

Routine BackgroundMusic::IePlayAfterFirstFrame() {
  co_await NextFrame{};
  soundManagerEvent->PlayLoop(clip);
}

}  // namespace onestroke
