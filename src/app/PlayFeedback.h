// Sounds, haptics and short messages for what happens on the main screen: the scene's sound and
// vibration managers and the table of play-field events they answer.
#pragma once

namespace onestroke {

class Entity;
class GameRun;
struct MainScene;

void AddPlayFeedback(Entity& root, GameRun& run, MainScene& main);

}  // namespace onestroke
