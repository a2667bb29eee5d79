// A finger on the tutorial board of a headless run: dots by id, touched through the engine's touch source.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/HeadlessRunner.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/play/GameView.h"

namespace onestroke::test {

class TutorialFinger {
 public:
  TutorialFinger(HeadlessRunner& runner, GameView& board) : _runner(runner), _board(board) {}

  // The screen position of a dot of the level on the board.
  Vec2 Screen(const std::string& dotId) const {
    const Vec2 boardPoint = GameConst::LevelToBoard(*_board.LevelOnBoard()->FindVertex(dotId));
    return _board.cam->targetCamera.WorldToScreen(_board.entity().transform.TransformPoint(boardPoint));
  }
  // Down on the first dot, moved over the others a frame each, then lifted on the last.
  void Drag(std::initializer_list<const char*> dots) {
    const char* const* dot = dots.begin();
    _runner.Press(Screen(*dot));
    _runner.Step();
    while (++dot != dots.end()) {
      _runner.Move(Screen(*dot));
      _runner.Step();
    }
    _runner.Release(Screen(*(dots.end() - 1)));
    _runner.Step();
  }
  void Tap(const char* dot) { Drag({dot}); }

 private:
  HeadlessRunner& _runner;
  GameView& _board;
};

}  // namespace onestroke::test
