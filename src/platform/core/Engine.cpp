// The frame loop's phases and scene switching.
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace onestroke {
namespace {
// Runs the frame loop over two entity trees, the current scene and the persistent root, and keeps
// the lists that loop walks. Components enter and leave the live and start lists through Register,
// QueueStart and Unregister, and remember their own slot indexes. Scene loads and entity
// destruction are only requested by callers: Frame carries them out at its start and near its end.
// gCurrent is shared by all engines, and each puts back its predecessor when destroyed.
Engine* gCurrent = nullptr;
constexpr size_t kNoSlot = static_cast<size_t>(-1);
}  // namespace

Scene::Scene(Engine& engine, int buildIndex)
    : _root(std::make_unique<Entity>("Scene " + std::to_string(buildIndex), &engine)), _buildIndex(buildIndex) {}

Engine::Engine(std::unique_ptr<IRealtimeClock> realtime)
    : _realtime(std::move(realtime)), _persistent(std::make_unique<Entity>("Persistent", this)),
      _previousCurrent(gCurrent) {
  gCurrent = this;
}

Engine::~Engine() {
  // Both trees hear OnDisable / OnDestroy before any of their memory goes.
  if (_scene) _scene->Root().TearDownTree();
  _persistent->TearDownTree();
  // The entities' destructors call TearDownTree again; its _tornDown flag keeps the hooks from
  // running twice.
  _scene.reset();
  _persistent.reset();
  gCurrent = _previousCurrent;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::RegisterScene(int buildIndex, SceneBuilder build) { _builders[buildIndex] = std::move(build); }

// The last valid request before the next frame wins; an unregistered index is logged and leaves an
// earlier request in place.
void Engine::LoadScene(int buildIndex) {
  if (!_builders.count(buildIndex)) {
    Log::Error("Scene " + std::to_string(buildIndex) + " is not registered");
    return;
  }
  _pendingScene = buildIndex;
}

void Engine::ApplyPendingScene() {
  if (!_pendingScene) return;
  const int index = *_pendingScene;
  // Cleared before any hook or builder runs, so a LoadScene made by one of them survives for the
  // next frame.
  _pendingScene.reset();
  _scene.reset();  // the old scene's components hear OnDisable / OnDestroy
  _scene = std::make_unique<Scene>(*this, index);
  // Built asleep, then woken whole: components see their wiring done when they wake.
  Entity& root = _scene->Root();
  // Both flags must be false for the wake below: SetActive returns early on an unchanged
  // _activeSelf, RefreshHierarchy on an unchanged _activeInHierarchy.
  root._activeInHierarchy = false;
  root._activeSelf = false;
  _builders[index](*_scene);
  root.SetActive(true);
}

void Engine::Register(Component* c) {
  if (c->_liveIndex != kNoSlot) return;
  c->_liveIndex = _live.size();
  _live.push_back(c);
}

// Slots are nulled, not erased, because other components hold indexes into these vectors and a
// pass may be walking them.
void Engine::Unregister(Component* c) {
  if (c->_liveIndex != kNoSlot && c->_liveIndex < _live.size() && _live[c->_liveIndex] == c)
    _live[c->_liveIndex] = nullptr;
  c->_liveIndex = kNoSlot;
  if (c->_startIndex != kNoSlot && c->_startIndex < _pendingStart.size() && _pendingStart[c->_startIndex] == c)
    _pendingStart[c->_startIndex] = nullptr;
  c->_startIndex = kNoSlot;
}

void Engine::QueueStart(Component* c) {
  if (c->_startIndex != kNoSlot) return;
  c->_startIndex = _pendingStart.size();
  _pendingStart.push_back(c);
}

size_t Engine::LiveComponentCount() const {
  return static_cast<size_t>(std::count_if(_live.begin(), _live.end(), [](Component* c) { return c != nullptr; }));
}

// Passes can nest, so only the outermost one compacts; moving slots under an outer loop would make
// it skip components. For example, [A, null, B] becomes [A, B] and B's _liveIndex goes from 2 to
// 1.
template <class Fn>
void Engine::ForEachLive(Fn fn) {
  ++_iterating;
  const size_t count = _live.size();  // components enabled during the pass join the next one
  for (size_t i = 0; i < count; ++i)
    if (Component* c = _live[i]) fn(c);
  if (--_iterating == 0) {
    // Compact the null slots left by components that stopped.
    size_t out = 0;
    for (Component* c : _live) {
      if (!c) continue;
      c->_liveIndex = out;
      _live[out++] = c;
    }
    _live.resize(out);
  }
}

void Engine::RunStarts() {
  // Start may enable more components: they start in the same pass.
  for (size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i];
    if (!c) continue;
    c->_startIndex = kNoSlot;
    _pendingStart[i] = nullptr;
    if (c->_started || !c->_activeAndEnabled) continue;
    c->_started = true;
    c->Start();
  }
  _pendingStart.clear();
}

void Engine::QueueDestroy(Entity* e) { _destroyQueue.push_back(e); }

void Engine::ForgetDestroy(Entity* e) { std::erase(_destroyQueue, e); }

// Loops until the queue is empty because OnDestroy hooks may queue more entities; swapping the
// batch out keeps those additions from growing the vector being walked.
void Engine::FlushDestroyed() {
  while (!_destroyQueue.empty()) {
    std::vector<Entity*> batch;
    batch.swap(_destroyQueue);
    // An ancestor in the same batch takes its queued descendants with it.
    std::erase_if(batch, [](Entity* e) {
      for (Entity* p = e->Parent(); p; p = p->Parent())
        if (p->_destroyQueued) return true;
      return false;
    });
    // Two passes over the batch: every subtree hears OnDestroy before any memory goes.
    for (Entity* e : batch) e->TearDownTree();
    std::vector<std::unique_ptr<Entity>> freed;
    for (Entity* e : batch)
      if (auto owner = e->ReleaseFromParent()) freed.push_back(std::move(owner));
    for (auto& owner : freed) owner->_destroyQueued = false;  // no longer in any queue
    freed.clear();
  }
}

void Engine::Frame(float dtSeconds) {
  ApplyPendingScene();
  _time.deltaTime = dtSeconds;
  _time.time += dtSeconds;
  _time.realtimeSinceStartup = _realtime->SecondsSinceStart();
  ++_time.frameCount;
  _routines.SetNow(_time.time, _time.frameCount);
  _touches.BeginFrame();

  RunStarts();
  // The cap limits catch-up steps after one long frame; deltaTime and time above still take
  // dtSeconds in full.
  _fixedAccumulator += std::min(dtSeconds, Time::maximumDeltaTime);
  // The 1e-6 lets a step run when rounding leaves the sum just short. With 0.05 s accumulated and
  // 0.02 s steps, two run and 0.01 s carries over.
  while (_fixedAccumulator + 1e-6 >= Time::fixedDeltaTime) {
    _fixedAccumulator -= Time::fixedDeltaTime;
    ForEachLive([](Component* c) { c->FixedUpdate(Time::fixedDeltaTime); });
  }
  ForEachLive([dtSeconds](Component* c) { c->Update(dtSeconds); });
  _routines.ResumeAfterUpdate();
  ForEachLive([dtSeconds](Component* c) { c->LateUpdate(dtSeconds); });
  if (_renderHook && _scene) _renderHook(*_scene);
  _routines.ResumeEndOfFrame();
  ForEachLive([](Component* c) { c->OnEndOfFrame(); });
  FlushDestroyed();
  _touches.EndFrame();
}

// Bypasses the maximumDeltaTime cap in Frame: at 0.02 s a step, 1 s passed here owes about fifty
// steps.
void Engine::PassTime(double seconds) {
  if (seconds <= 0) return;
  _time.time += seconds;
  _fixedAccumulator += seconds;
}

void Engine::Pause(bool pauseStatus) {
  _paused = pauseStatus;
  ForEachLive([pauseStatus](Component* c) { c->OnApplicationPause(pauseStatus); });
  onApplicationPause.Raise(pauseStatus);
  // Saved last, so preferences written by the pause handlers above are included.
  if (pauseStatus) Runtime::Prefs().Save();
}

}  // namespace onestroke
