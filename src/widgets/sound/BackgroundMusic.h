// Starts a scene's looping music through the shared sound front once the scene is up.
#pragma once

#include "platform/core/Component.h"

namespace onestroke {

class AudioClip;
class SoundManagerEvent;

// The loop plays on the scene's sound manager, so it follows the music switch and ends with the scene.
class BackgroundMusic : public ComponentOf<BackgroundMusic> {
 public:
  SoundManagerEvent* soundManagerEvent = nullptr;
  const AudioClip* clip = nullptr;

  void Start() override;
};

}  // namespace onestroke
