// Entities, component lifecycle, routines, fixed steps, scene switching and touches.
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Check.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"

namespace onestroke {
namespace {

std::vector<std::string>* gJournal = nullptr;

// Records every hook it hears, prefixed with its tag.
class Recorder : public ComponentOf<Recorder> {
 public:
  explicit Recorder(std::string tag_ = "r") : tag(std::move(tag_)) {}
  std::string tag;
  int updates = 0, fixedSteps = 0;
  void Note(const std::string& what) {
    if (gJournal) gJournal->push_back(tag + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update(float) override {
    if (updates++ == 0) Note("Update");
  }
  void FixedUpdate(float) override { ++fixedSteps; }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { gJournal = &journal; }
  void TearDown() override { gJournal = nullptr; }
  // A scene 0 whose builder runs `build` on its root.
  void LoadSceneWith(std::function<void(Entity&)> build) {
    runner.engine().RegisterScene(0, [build](Scene& s) { build(s.Root()); });
    runner.engine().LoadScene(0);
  }
  std::vector<std::string> journal;
  HeadlessRunner runner;
};

TEST_F(EngineTest, LifecycleRunsInOrderAndFollowsTheHierarchy) {
  Entity* child = nullptr;
  LoadSceneWith([&](Entity& root) {
    child = root.CreateChild("child");
    child->AddComponent<Recorder>("a");
    journal.push_back("built");  // nothing wakes while the scene is being built
  });
  runner.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "a.Start", "a.Update"}));

  journal.clear();
  child->SetActive(false);
  child->SetActive(true);
  runner.Pause();
  runner.Resume();
  child->Destroy();
  EXPECT_NE(runner.engine().CurrentScene()->FindByName("child"), nullptr);  // queued to the frame's end
  runner.Step();
  EXPECT_EQ(runner.engine().CurrentScene()->FindByName("child"), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Pause", "a.Resume", "a.OnDisable",
                                               "a.OnDestroy"}));
}

TEST_F(EngineTest, InactiveEntityWakesOnlyWhenActivatedAndDisabledComponentStillAwakes) {
  Entity* holder = nullptr;
  Recorder* disabled = nullptr;
  LoadSceneWith([&](Entity& root) {
    holder = root.CreateChild("holder");
    holder->SetActive(false);
    holder->AddComponent<Recorder>("sleeper");
    disabled = root.CreateChild("other")->AddComponent<Recorder>("off");
    disabled->SetEnabled(false);
  });
  runner.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"off.Awake"}));
  journal.clear();
  holder->SetActive(true);
  runner.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable", "sleeper.Start",
                                               "sleeper.Update"}));
  EXPECT_EQ(disabled->updates, 0);
}

TEST_F(EngineTest, FixedStepsAccumulateAcrossFrames) {
  Recorder* r = nullptr;
  LoadSceneWith([&](Entity& root) { r = root.CreateChild("r")->AddComponent<Recorder>(); });
  runner.Step(1, 0.f);
  ASSERT_EQ(r->fixedSteps, 0);
  struct Case {
    float dt;
    int frames;
    int expectedSteps;
  };
  // 0.015 s frames: 0.06 s after 4 frames = 3 steps; 0.05 s frames: 2.5 steps per frame accumulate.
  for (const Case& c : {Case{0.015f, 4, 3}, Case{0.05f, 2, 5}, Case{1.f, 1, 16}}) {
    const int before = r->fixedSteps;
    runner.Step(c.frames, c.dt);
    EXPECT_EQ(r->fixedSteps - before, c.expectedSteps) << "dt " << c.dt;
  }
}

class Fader : public ComponentOf<Fader> {
 public:
  std::vector<std::string> log;
  bool ready = false;
  Routine Inner() {
    log.push_back("inner");
    co_await NextFrame();
    log.push_back("inner done");
  }
  Routine Run() {
    log.push_back("start");
    co_await WaitSeconds(0.1);
    log.push_back("after 0.1s @" + std::to_string(entity().engine()->time().frameCount));
    co_await Inner();
    co_await WaitUntil([this] { return ready; });
    log.push_back("ready");
    co_await EndOfFrame();
    log.push_back("end of frame");
  }
};

TEST_F(EngineTest, RoutinesWaitOnTimeFramesConditionsAndNestedRoutines) {
  Fader* f = nullptr;
  LoadSceneWith([&](Entity& root) { f = root.CreateChild("f")->AddComponent<Fader>(); });
  runner.Step();  // frame 1
  RoutineHandle h = f->StartRoutine(f->Run());
  EXPECT_EQ(f->log, (std::vector<std::string>{"start"}));  // runs at once up to its first wait
  RoutineScheduler& routines = runner.engine().Routines();
  ASSERT_TRUE(routines.NextTimedResume());
  EXPECT_NEAR(*routines.NextTimedResume(), runner.engine().time().time + 0.1, 1e-9);
  runner.Step(5);  // frames 2..6: 0.0833 s
  EXPECT_EQ(f->log.size(), 1u);
  runner.Step();  // frame 7: 0.1 s have passed since frame 1
  EXPECT_EQ(f->log.back(), "inner");
  EXPECT_EQ(f->log[1], "after 0.1s @7");
  EXPECT_FALSE(routines.NextTimedResume());  // it waits for a frame now, not for a time
  runner.Step(3);
  EXPECT_EQ(f->log.back(), "inner done");
  EXPECT_TRUE(f->IsRoutineRunning(h));
  f->ready = true;
  runner.Step();
  EXPECT_EQ(f->log.back(), "end of frame");
  EXPECT_FALSE(f->IsRoutineRunning(h));
}

TEST_F(EngineTest, TimePassedBetweenFramesWakesRoutinesAndRunsFixedStepsWithoutBeingAFramesDelta) {
  Fader* f = nullptr;
  Recorder* r = nullptr;
  LoadSceneWith([&](Entity& root) {
    f = root.CreateChild("f")->AddComponent<Fader>();
    r = root.CreateChild("r")->AddComponent<Recorder>();
  });
  runner.Step();
  f->StartRoutine(f->Run());
  const int stepsBefore = r->fixedSteps;
  runner.engine().PassTime(0.1);
  runner.Step();
  EXPECT_EQ(f->log.back(), "inner");
  EXPECT_FLOAT_EQ(runner.engine().time().deltaTime, 1.f / 60);
  EXPECT_GE(r->fixedSteps - stepsBefore, 5);  // 0.1 s of 0.02 s steps, and the frame's own
}

TEST_F(EngineTest, DeactivationStopsRoutinesAndAStoppedRoutineNeverResumes) {
  Fader* f = nullptr;
  LoadSceneWith([&](Entity& root) { f = root.CreateChild("f")->AddComponent<Fader>(); });
  runner.Step();
  f->StartRoutine(f->Run());
  f->entity().SetActive(false);
  f->entity().SetActive(true);
  runner.Step(30);
  EXPECT_EQ(f->log, (std::vector<std::string>{"start"}));
  EXPECT_EQ(runner.engine().Routines().Count(), 0u);

  f->entity().SetActive(false);
  EXPECT_FALSE(f->StartRoutine(f->Run()));  // an inactive component starts nothing
}

// A pooled view is hidden and shown many times before a frame clears the stopped routines away: each
// stop ends what was started since the last one, and the routine started last runs on.
TEST_F(EngineTest, AnOwnerStoppedAgainAndAgainWithinAFrameKeepsOnlyItsLastRoutine) {
  Fader* f = nullptr;
  LoadSceneWith([&](Entity& root) { f = root.CreateChild("f")->AddComponent<Fader>(); });
  runner.Step();
  RoutineHandle first = f->StartRoutine(f->Run());
  for (int i = 0; i < 50; ++i) {
    f->entity().SetActive(false);
    f->entity().SetActive(true);
    f->StartRoutine(f->Run());
  }
  EXPECT_FALSE(f->IsRoutineRunning(first));
  EXPECT_EQ(runner.engine().Routines().Count(), 1u);
  runner.Step(6);  // 0.1 s later
  EXPECT_EQ(f->log.back(), "inner");
  EXPECT_EQ(std::count(f->log.begin(), f->log.end(), "inner"), 1);
  f->entity().SetActive(false);
  EXPECT_EQ(runner.engine().Routines().Count(), 0u);
}

// A routine that deactivates its own entity keeps running to its next wait, then stops.
class SelfHider : public ComponentOf<SelfHider> {
 public:
  int steps = 0;
  Routine Run() {
    ++steps;
    entity().SetActive(false);
    ++steps;
    co_await NextFrame();
    ++steps;
  }
};

TEST_F(EngineTest, RoutineMayDeactivateItsOwnEntity) {
  SelfHider* s = nullptr;
  LoadSceneWith([&](Entity& root) { s = root.CreateChild("s")->AddComponent<SelfHider>(); });
  runner.Step();
  EXPECT_FALSE(s->StartRoutine(s->Run()));
  runner.Step(3);
  EXPECT_EQ(s->steps, 2);
}

TEST_F(EngineTest, SceneSwitchHappensAtTheFrameBoundary) {
  runner.engine().RegisterScene(0, [](Scene& s) { s.Root().CreateChild("first")->AddComponent<Recorder>("one"); });
  runner.engine().RegisterScene(1, [](Scene& s) { s.Root().CreateChild("second")->AddComponent<Recorder>("two"); });
  runner.engine().LoadScene(0);
  runner.Step();
  journal.clear();
  runner.engine().LoadSceneAsync(1);
  EXPECT_EQ(runner.engine().CurrentScene()->buildIndex(), 0);
  EXPECT_TRUE(journal.empty());
  runner.Step();
  EXPECT_EQ(runner.engine().CurrentScene()->buildIndex(), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"one.OnDisable", "one.OnDestroy", "two.Awake", "two.OnEnable",
                                               "two.Start", "two.Update"}));
}

// Stands for an object that others point to; tells when its memory goes.
class Target : public ComponentOf<Target> {
 public:
  explicit Target(std::vector<std::string>* freed_ = nullptr) : freed(freed_) {}
  Target(const Target& other) : ComponentOf(other), freed(other.freed) {}
  ~Target() override {
    if (freed) freed->push_back(entity().name);
  }
  std::vector<std::string>* freed;
};

// Points at a Target elsewhere in the tree and reads what has been freed when it hears OnDestroy.
class Watcher : public ComponentOf<Watcher> {
 public:
  Target* target = nullptr;
  std::vector<std::string>* freedWhenDestroyed = nullptr;
  Entity* destroyOnDestroy = nullptr;  // queued from OnDestroy, possibly inside the subtree being freed
  void OnDestroy() override {
    if (target && freedWhenDestroyed) *freedWhenDestroyed = *target->freed;
    if (destroyOnDestroy) destroyOnDestroy->Destroy();
  }
};

// Every teardown runs OnDestroy on the whole tree before any memory goes, whichever way the pointers
// run between siblings: a scene switch, the end of the engine and a destroyed subtree.
TEST(Teardown, EveryComponentHearsOnDestroyBeforeAnyMemoryGoes) {
  for (const bool watcherFirst : {true, false}) {
    for (const char* how : {"scene switch", "engine end", "subtree"}) {
      SCOPED_TRACE(std::string(how) + (watcherFirst ? ", watcher first" : ", target first"));
      std::vector<std::string> freed, seen{"not destroyed"};
      {
        HeadlessRunner runner;
        Entity* branch = nullptr;
        runner.engine().RegisterScene(0, [&](Scene& s) {
          branch = s.Root().CreateChild("branch");
          Entity* first = branch->CreateChild(watcherFirst ? "watcher" : "target");
          Entity* second = branch->CreateChild(watcherFirst ? "target" : "watcher");
          Entity* watcherEntity = watcherFirst ? first : second;
          Entity* targetEntity = watcherFirst ? second : first;
          auto* watcher = watcherEntity->AddComponent<Watcher>();
          watcher->target = targetEntity->AddComponent<Target>(&freed);
          watcher->freedWhenDestroyed = &seen;
          watcher->destroyOnDestroy = targetEntity;
        });
        runner.engine().RegisterScene(1, [](Scene&) {});
        runner.engine().LoadScene(0);
        runner.Step();
        if (std::string(how) == "scene switch") {
          runner.engine().LoadScene(1);
          runner.Step();
        } else if (std::string(how) == "subtree") {
          branch->Destroy();
          runner.Step();
        }
      }
      EXPECT_TRUE(seen.empty());  // heard OnDestroy while its target still lived
      EXPECT_EQ(freed, (std::vector<std::string>{"target"}));
    }
  }
}

// A handle kept by a component ends its subscription when the component goes, and is harmless when
// the event's owner went first.
TEST(Teardown, SubscriptionsEndWithTheirOwnerWhicheverGoesFirst) {
  class Listener : public ComponentOf<Listener> {
   public:
    Event<>* source = nullptr;
    int heard = 0;
    void OnEnable() override { _heard = source->Connect([this] { ++heard; }); }
    void OnDisable() override { _heard.Reset(); }

   private:
    Subscription _heard;
  };
  Event<> longLived;
  Listener* listener = nullptr;
  {
    HeadlessRunner runner;
    runner.engine().RegisterScene(0, [&](Scene& s) {
      listener = s.Root().CreateChild("listener")->AddComponent<Listener>();
      listener->source = &longLived;
    });
    runner.engine().LoadScene(0);
    runner.Step();
    longLived.Raise();
    EXPECT_EQ(listener->heard, 1);
  }
  EXPECT_EQ(longLived.Count(), 0u);
  longLived.Raise();  // the listener is gone: nothing runs

  HeadlessRunner runner;
  auto shortLived = std::make_unique<Event<>>();
  runner.engine().RegisterScene(0, [&](Scene& s) {
    listener = s.Root().CreateChild("listener")->AddComponent<Listener>();
    listener->source = shortLived.get();
  });
  runner.engine().LoadScene(0);
  runner.Step();
  shortLived.reset();
  listener->entity().SetActive(false);  // its handle outlived the event
}

// Needs a target: without it the component stays asleep and says so once per activation.
class NeedsTarget : public ComponentOf<NeedsTarget> {
 public:
  Recorder* target = nullptr;
  int awakes = 0, enables = 0, updates = 0;
  void RequiredBindings(BindingCheck& check) const override { check(target, "target"); }
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void Update(float) override { ++updates; }
  int TargetTag() const {
    ONESTROKE_CHECK(target, -1);
    return static_cast<int>(target->tag.size());
  }
  // One step of several: the others still run.
  int TagPlusOne() const { return (ONESTROKE_BOUND(target) ? static_cast<int>(target->tag.size()) : 0) + 1; }
};

TEST_F(EngineTest, AMissingRequiredBindingLogsNamingTheComponentAndKeepsItAsleep) {
  LogCapture log;
  NeedsTarget* needs = nullptr;
  LoadSceneWith([&](Entity& root) { needs = root.CreateChild("needy")->AddComponent<NeedsTarget>(); });
  runner.Step(3);
  EXPECT_EQ(needs->awakes + needs->enables + needs->updates, 0);
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_EQ(log.Lines()[0].text, "Required binding 'target' is not set");
  EXPECT_EQ(log.Lines()[0].context, "needy (NeedsTarget)");
  EXPECT_EQ(needs->TargetTag(), -1);  // the check in a member: a line and the default
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_EQ(needs->TagPlusOne(), 1);  // as a condition: a line, and the rest of the member runs
  ASSERT_EQ(log.Count(LogLevel::Error), 3u);
  EXPECT_EQ(log.Lines()[2].text, "Required binding 'target' is not set");
  EXPECT_EQ(log.Lines()[2].context, "needy (NeedsTarget)");

  // Bound and activated again, it wakes as any component does.
  needs->target = needs->entity().AddComponent<Recorder>("t");
  needs->entity().SetActive(false);
  needs->entity().SetActive(true);
  runner.Step();
  EXPECT_EQ(needs->awakes, 1);
  EXPECT_EQ(needs->enables, 1);
  EXPECT_EQ(needs->updates, 1);
  EXPECT_EQ(needs->TargetTag(), 1);
  EXPECT_EQ(needs->TagPlusOne(), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

// Points at a child of its own entity; the clone must point at its own child.
class Pointer : public ComponentOf<Pointer> {
 public:
  Entity* target = nullptr;
  void OnCloned(const CloneMap& map) override { target = map.Remap(target); }
};

TEST_F(EngineTest, CloneCopiesTheSubtreeRemapsInnerPointersAndWakes) {
  Entity* templ = nullptr;
  Entity* outside = nullptr;
  LoadSceneWith([&](Entity& root) {
    outside = root.CreateChild("outside");
    Entity* holder = root.CreateChild("templates");
    holder->SetActive(false);
    templ = holder->CreateChild("way");
    templ->transform.localPosition = {1, 2, 0};
    Entity* dot = templ->CreateChild("dot");
    auto* p = templ->AddComponent<Pointer>();
    p->target = dot;
    templ->AddComponent<Recorder>("tpl");
    dot->AddComponent<Pointer>()->target = outside;
  });
  runner.Step();
  EXPECT_TRUE(journal.empty());  // templates under an inactive holder stay asleep

  Entity* copy = templ->Clone(outside);
  EXPECT_EQ(copy->Parent(), outside);
  EXPECT_EQ(copy->transform.localPosition, (Vec3{1, 2, 0}));
  EXPECT_EQ(copy->GetComponent<Pointer>()->target, copy->FindChild("dot"));
  EXPECT_EQ(copy->FindChild("dot")->GetComponent<Pointer>()->target, outside);
  EXPECT_EQ(journal, (std::vector<std::string>{"tpl.Awake", "tpl.OnEnable"}));
}

TEST(Transform, WorldConversionsFollowParents) {
  Entity root("root");
  root.transform.localPosition = {10, 0, 1};
  root.transform.localRotation = 90;
  root.transform.localScale = {2, 2};
  Entity* child = root.CreateChild("child");
  child->transform.localPosition = {1, 0, 2};
  const Vec3 world = child->transform.WorldPosition();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_FLOAT_EQ(world.z, 3);
  const Vec2 back = child->transform.InverseTransformPoint(child->transform.TransformPoint({0.5f, 0.25f}));
  EXPECT_NEAR(back.x, 0.5f, 1e-5);
  EXPECT_NEAR(back.y, 0.25f, 1e-5);

  Entity* other = root.CreateChild("other");
  other->transform.localPosition = {5, 5, 0};
  child->SetParent(other, true);
  const Vec3 kept = child->transform.WorldPosition();
  EXPECT_NEAR(kept.x, 10, 1e-4);
  EXPECT_NEAR(kept.y, 2, 1e-4);
  EXPECT_EQ(other->Children().size(), 1u);
}

TEST(Entity, SiblingOrderAndLookups) {
  Entity root("root");
  Entity* a = root.CreateChild("a");
  root.CreateChild("b");
  a->CreateChild("deep")->AddComponent<Recorder>("x");
  a->SetAsLastSibling();
  EXPECT_EQ(root.Children()[0]->name, "b");
  EXPECT_EQ(a->SiblingIndex(), 1);
  EXPECT_EQ(root.FindChild("a/deep")->Path(), "root/a/deep");
  EXPECT_NE(root.GetComponentInChildren<Recorder>(), nullptr);
  a->SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST(Entity, SiblingMovesKeepTheOrderTheyAskFor) {
  Entity root("root");
  Entity* other = root.CreateChild("other");
  Entity* list = root.CreateChild("list");
  std::map<std::string, Entity*> child;
  for (const char* name : {"a", "b", "c", "d"}) child[name] = list->CreateChild(name);
  const auto order = [&] {
    std::string names;
    for (const auto& c : list->Children()) names += c->name;
    return names;
  };
  child["c"]->SetAsLastSibling();
  EXPECT_EQ(order(), "abdc");
  child["d"]->SetAsFirstSibling();
  child["d"]->SetAsFirstSibling();  // already first
  child["b"]->SetAsLastSibling();
  EXPECT_EQ(order(), "dacb");
  child["c"]->SetAsLastSibling();
  child["c"]->SetParent(list);  // its own parent: moves to the back, where it is
  EXPECT_EQ(order(), "dabc");
  child["a"]->SetParent(other);
  child["a"]->SetParent(list);
  list->CreateChild("e");
  EXPECT_EQ(order(), "dbcae");
  EXPECT_EQ(child["c"]->SiblingIndex(), 2);
  EXPECT_EQ(list->FindChild("e")->SiblingIndex(), 4);
}

TEST(TouchSource, FingerLandsHoldsAndLifts) {
  TouchSource touches;
  touches.SetInterfaceHitTest([](Vec2 p) { return p.y > 100; });
  auto phases = [&] {
    std::string s;
    for (const Touch& t : touches.Touches())
      s += std::string(t.phase == TouchPhase::Down ? "D" : t.phase == TouchPhase::Held ? "H" : "U") +
           (t.overInterface ? "!" : "");
    return s;
  };
  touches.Press(0, {10, 10});
  touches.BeginFrame();
  EXPECT_EQ(phases(), "DH");
  touches.EndFrame();
  touches.Move(0, {10, 150});
  touches.BeginFrame();
  EXPECT_EQ(phases(), "H!");
  EXPECT_EQ(touches.Touches()[0].screenPosition, (Vec2{10, 150}));
  touches.Release(0, {10, 20});
  touches.BeginFrame();
  EXPECT_EQ(phases(), "U");
  touches.BeginFrame();
  EXPECT_EQ(phases(), "");
  touches.Press(1, {1, 1});  // a tap inside one frame
  touches.Release(1, {1, 1});
  touches.BeginFrame();
  EXPECT_EQ(phases(), "DHU");
}

TEST(TouchSource, AFingerIsHeldAtEveryPlaceItMovedToSinceTheLastFrame) {
  TouchSource touches;
  auto held = [&] {
    std::vector<float> xs;
    for (const Touch& t : touches.Touches())
      if (t.phase == TouchPhase::Held) xs.push_back(t.screenPosition.x);
    return xs;
  };
  touches.Press(0, {0, 0});
  touches.Move(0, {40, 0});
  touches.Move(0, {100, 0});
  touches.BeginFrame();
  EXPECT_EQ(touches.Touches().front().phase, TouchPhase::Down);
  EXPECT_EQ(touches.Touches().front().screenPosition, (Vec2{0, 0}));  // where it landed
  EXPECT_EQ(held(), (std::vector<float>{0, 40, 100}));
  touches.BeginFrame();
  EXPECT_EQ(held(), (std::vector<float>{100}));  // resting: once a frame, where it is

  // With a step set, a long move is filled in evenly; a short one is left alone.
  touches.SetMaxStepPixels(30);
  touches.Move(0, {200, 0});
  touches.Move(0, {210, 0});
  touches.BeginFrame();
  EXPECT_EQ(held(), (std::vector<float>{125, 150, 175, 200, 210}));
}

}  // namespace
}  // namespace onestroke
