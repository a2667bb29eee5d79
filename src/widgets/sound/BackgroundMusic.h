// Starts a scene's looping music through the shared sound front once the scene is up: in the frame
// after its first, so the sound output, opened at the first sound, does not hold up the first frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace onestroke {

class AudioClip;
class SoundManagerEvent;

// The loop plays on the scene's sound manager, so it follows the music switch and ends with the scene.
class BackgroundMusic : public ComponentOf<BackgroundMusic> {
 public:
  SoundManagerEvent* soundManagerEvent = nullptr;
  const AudioClip* clip = nullptr;

  void Start() override;

 private:
  Routine IePlayAfterFirstFrame();
};

}  // namespace onestroke
