// Sounds, haptics and short messages for what happens on the main screen: the scene's sound and
// vibration managers and the table of play-field events they answer.
#pragma once

namespace onestroke {

class Entity;
class GameRun;
struct MainScene;
class SoundManagerEvent;
class VibrateManagerEvent;
class Audio;
class GameView;

// The run's shared fronts a scene's reactions play through.
struct FeedbackFronts {
  SoundManagerEvent* sounds = nullptr;
  VibrateManagerEvent* haptics = nullptr;
  Audio* audio = nullptr;
};

// The scene's sound and vibration managers under `root` (following the player's switches), registered
// with the shared fronts, which it returns, and the scene's music loop.
FeedbackFronts AddFeedbackManagers(Entity& root);

// What every play field answers: a touch, a line (the next note of a scale, so a stroke climbs as it
// grows), a refused move, a stuck stroke and the win.
void AddBoardFeedback(const FeedbackFronts& fronts, GameView& field);

// The main screen's: the board's, the one-way guide's and the hint button's.
void AddPlayFeedback(Entity& root, GameRun& run, MainScene& main);

}  // namespace onestroke
