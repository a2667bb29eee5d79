// The shared press behaviours.
#include "app/ButtonAssets.h"

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "widgets/sound/SoundManager.h"
#include "widgets/sound/SoundRecipes.h"

namespace onestroke {

ButtonAssets::ButtonAssets() {
  Engine& engine = *Engine::Current();
  SoundManagerEvent* sounds = &engine.Shared<SoundManagerEvent>();
  const AudioClip* click = engine.Shared<Audio>().Clip(sounds::kButtonClick);
  pressSound.playSoundEvent.Subscribe([sounds, click] { sounds->PlayEffect(click); });
  // A quick dip to 92 % that holds while the finger stays; the release restores the size.
  pressScale.curve.keys = {{0, 1}, {0.06f, 0.9f}, {0.1f, 0.92f}};
  pressScale.resetWhenPointerUp = true;
}

}  // namespace onestroke
