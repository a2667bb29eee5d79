// A popup instance handle: a shared object pointing at the live popup of one kind, so other scenes
// and components reach it. The popup records itself each time its view becomes active.
#pragma once

namespace onestroke {

template <class T>
class PopupInstance {
 public:
  T* Instance = nullptr;

  // Runs `call` on the live popup; does nothing before that popup was first active.
  template <class Fn>
  void Forward(Fn&& call) {
    if (Instance) call(*Instance);
  }
  void Record(T* popup) { Instance = popup; }
  // The popup is being destroyed: the handle must not keep pointing at it.
  void Forget(const T* popup) {
    if (Instance == popup) Instance = nullptr;
  }
};

}  // namespace onestroke
