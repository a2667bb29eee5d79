// The engine: scenes by build index, the frame loop's phases, shared objects, time and touches.
//
// One frame: pending scene switch, Start of new components, fixed steps (0.02 s, accumulated),
// Update, routines, LateUpdate, the render hook, end-of-frame routines and hooks, queued destruction.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/AppSettings.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Touch.h"

namespace onestroke {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, int buildIndex);
  Entity& Root() { return *_root; }
  int buildIndex() const { return _buildIndex; }
  Entity* FindByName(std::string_view path) const { return _root->FindChild(path); }

 private:
  friend class Engine;
  std::unique_ptr<Entity> _root;
  int _buildIndex;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<IRealtimeClock> realtime = std::make_unique<SteadyRealtimeClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine (the most recently created one that still lives).
  static Engine* Current();

  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(int buildIndex, SceneBuilder build);
  // Replaces the current scene at the next frame boundary (there is no other kind of load).
  void LoadScene(int buildIndex);
  void LoadSceneAsync(int buildIndex) { LoadScene(buildIndex); }
  Scene* CurrentScene() const { return _scene.get(); }
  // Objects that live for the whole run, across scenes (the persistent root).
  Entity& PersistentRoot() { return *_persistent; }

  void Frame(float dtSeconds);
  // Time that went by between two frames while nothing changed (the shell rested): game time and
  // fixed steps take it in full (the next frame runs the steps it is owed), no frame's deltaTime does.
  void PassTime(double seconds);
  void SetRenderHook(std::function<void(Scene&)> hook) { _renderHook = std::move(hook); }

  // The application's pause notification (true) and its counterpart (false).
  void Pause(bool pauseStatus);
  Event<bool> onApplicationPause;  // for shared objects that are not components
  bool isPaused() const { return _paused; }

  // Frame pacing and screen behaviour for the platform shell (set by the start-up scene).
  AppSettings& settings() { return _settings; }

  const Time& time() const { return _time; }
  TouchSource& Touches() { return _touches; }
  RoutineScheduler& Routines() { return _routines; }

  // A shared object of type T for the whole run, made on first use.
  template <class T>
  T& Shared() {
    auto& slot = _shared[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // The shared object of type T when one was made or set, else null (for objects with no default).
  template <class T>
  T* FindShared() const {
    auto it = _shared.find(std::type_index(typeid(T)));
    return it == _shared.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T& SetShared(std::shared_ptr<T> object) {
    _shared[std::type_index(typeid(T))] = object;
    return *object;
  }

  // Number of components taking part in the frame (active and enabled).
  size_t LiveComponentCount() const;

 private:
  friend class Component;
  friend class Entity;
  void Register(Component* c);
  void Unregister(Component* c);
  void QueueStart(Component* c);
  void QueueDestroy(Entity* e);
  void ForgetDestroy(Entity* e);  // a queued entity freed before the queue ran
  void ApplyPendingScene();
  void RunStarts();
  template <class Fn>
  void ForEachLive(Fn fn);
  void FlushDestroyed();

  std::unique_ptr<IRealtimeClock> _realtime;
  Time _time;
  AppSettings _settings;
  TouchSource _touches;
  RoutineScheduler _routines;
  std::unordered_map<std::type_index, std::shared_ptr<void>> _shared;
  std::map<int, SceneBuilder> _builders;
  std::optional<int> _pendingScene;
  std::function<void(Scene&)> _renderHook;
  std::vector<Component*> _live;          // active and enabled; null slots are compacted after a pass
  std::vector<Component*> _pendingStart;  // waiting for Start; null slots are components that stopped
  std::vector<Entity*> _destroyQueue;
  double _fixedAccumulator = 0;
  bool _paused = false;
  int _iterating = 0;
  // Declared last: destroyed first, while the engine's members still exist.
  std::unique_ptr<Entity> _persistent;
  std::unique_ptr<Scene> _scene;
  Engine* _previousCurrent = nullptr;
};

}  // namespace onestroke
