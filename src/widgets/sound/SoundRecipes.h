// The game's sounds as synthesiser recipes: effects and the music loop written into content/audio/.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace onestroke::sounds {

// Clip names: the file content/audio/<name>.wav.
inline constexpr const char* kTouchPop = "touch_pop";
inline constexpr const char* kButtonClick = "button_click";
inline constexpr const char* kWinChord = "win_chord";
inline constexpr const char* kBlocked = "blocked";
inline constexpr const char* kHintChime = "hint_chime";
inline constexpr const char* kMusicLoop = "music_calm";
inline constexpr int kConnectNoteCount = 8;

// The connected-way note for the `step`-th way of a stroke (0 = first): the notes climb a pentatonic
// scale and stay on the top one past the last.
std::string ConnectNoteName(int step);

struct SoundRecipe {
  std::string name;
  bool looped;  // the music: rendered so that its end flows into its start
  std::function<synth::Buffer()> render;
};

// Every sound of the game, in the order the tool writes them.
const std::vector<SoundRecipe>& GameSoundRecipes();

}  // namespace onestroke::sounds
