// The win celebration: confetti from both sides of the view and twinkling sparkles, started through the
// shared effect area from the play field's win event.
#pragma once

namespace onestroke {

class Entity;
class GameRun;
struct MainScene;

void AddWinCelebration(Entity& root, GameRun& run, MainScene& main);

}  // namespace onestroke
