// Object pools: reuse order, hiding, templates told apart, cloning and re-parenting.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {
namespace {

class Tile : public ComponentOf<Tile, ObjPooler> {
 public:
  std::string label;
  inline static int hidings = 0;  // OnDisable calls, every tile
  void OnDisable() override { ++hidings; }
  int frames = 0;
  Routine CountFrames() {
    for (;;) {
      ++frames;
      co_await NextFrame();
    }
  }
};

// A screen with a container and a tile template (with an icon child) beside it.
class PoolerTest : public ::testing::Test {
 protected:
  PoolerTest() {
    screen.transform.localPosition = {1, 1, 0};
    container = screen.CreateChild("container");
    container->transform.localPosition = {10, 0, 0};
    auto* templateEntity = screen.CreateChild("tile");
    // Under the screen at (1, 1) this puts the tile at world position (5, 3), which the
    // re-parenting test relies on.
    templateEntity->transform.localPosition = {4, 2, 0};
    templateEntity->CreateChild("icon");
    templ = templateEntity->AddComponent<Tile>();
    templ->label = "from template";
  }

  Entity screen{"screen"};
  Entity* container = nullptr;
  Tile* templ = nullptr;
  // Declared after screen, so it is destroyed first, while the entities its stores point to still
  // exist.
  Pooler pooler;
};

TEST_F(PoolerTest, HiddenClonesAreHandedOutAgainInCreationOrder) {
  templ->Active();  // the template's own status is not copied
  Tile* first = pooler.GetObj(templ);
  ASSERT_NE(first, nullptr);
  // A new clone has neither been shown nor hidden yet, even though its template was marked active.
  EXPECT_EQ(first->PoolerStatus(), ObjPoolerStatus::DontKnow);
  first->Active();
  Tile* second = pooler.GetObj(templ);
  second->Active();
  EXPECT_NE(first, second);
  EXPECT_EQ(pooler.GetPooler(*templ).ListActive<Tile>(), (std::vector<Tile*>{first, second}));

  pooler.InActiveAll();
  EXPECT_FALSE(first->entity().activeSelf());
  EXPECT_EQ(second->PoolerStatus(), ObjPoolerStatus::Inactive);
  EXPECT_TRUE(pooler.GetPooler(*templ).ListActive().empty());

  // Both clones are hidden now; the older one goes first.
  EXPECT_EQ(pooler.GetObj(templ), first);
  EXPECT_EQ(pooler.GetObj(templ), first);  // not shown yet: handed out twice
  first->Active();
  EXPECT_TRUE(first->entity().activeSelf());
  EXPECT_EQ(pooler.GetObj(templ), second);
  // Five requests in this test were met with two clones.
  EXPECT_EQ(pooler.GetPooler(*templ).Objects().size(), 2u);
}

TEST_F(PoolerTest, APoolGrownForOneLargeUseShrinksAfterASmallOne) {
  PoolerStore& pool = pooler.GetPooler(*templ);
  const auto use = [&](size_t count) {
    std::vector<Tile*> shown;
    for (size_t i = 0; i < count; ++i) {
      shown.push_back(pooler.GetObj(templ, container));
      shown.back()->Active();
    }
    pooler.InActiveAll();
    return shown;
  };
  const std::vector<Tile*> large = use(100);
  EXPECT_EQ(pool.Objects().size(), 100u);  // just used: all kept
  const std::vector<Tile*> small = use(3);
  EXPECT_EQ(small, (std::vector<Tile*>(large.begin(), large.begin() + 3)));
  const size_t kept = 2 * 3 + PoolerStore::kSpareClones;
  EXPECT_EQ(pool.Objects().size(), kept);
  EXPECT_EQ(container->Children().size(), kept);  // the others are gone from the screen too
  EXPECT_EQ(use(40).size(), 40u);                  // growing again makes new clones
  EXPECT_EQ(pool.Objects().size(), 40u);
}

TEST_F(PoolerTest, InActiveAllHidesClonesNeverShown) {
  Tile* clone = pooler.GetObj(templ);
  ASSERT_TRUE(clone->entity().activeSelf());  // the template is visible, so is its fresh clone
  // The clone was never marked active, so hiding has to go through all clones of the store and not
  // just the active list.
  pooler.InActiveAll();
  EXPECT_EQ(clone->PoolerStatus(), ObjPoolerStatus::Inactive);
  EXPECT_FALSE(clone->entity().activeSelf());
}

TEST_F(PoolerTest, TemplatesAreToldApartByIdentityNotByContent) {
  // Has the same label and child as the template, so only the instance id can tell the two apart.
  Tile* twin = screen.FindChild("tile")->Clone()->GetComponent<Tile>();  // same content, other object
  ASSERT_NE(twin->InstanceId(), templ->InstanceId());
  Tile* a = pooler.GetObj(templ);
  a->Active();
  Tile* b = pooler.GetObj(twin);
  EXPECT_NE(a, b);
  EXPECT_EQ(&pooler.GetPooler(templ->InstanceId()), &pooler.GetPooler(*templ));
  // Stores are listed in the order in which their templates were first used.
  EXPECT_EQ(pooler.GetListPoolerStore(),
            (std::vector<PoolerStore*>{&pooler.GetPooler(*templ), &pooler.GetPooler(*twin)}));
  // A null template gives null back rather than a clone.
  EXPECT_EQ(pooler.GetObj<Tile>(nullptr), nullptr);
}

TEST_F(PoolerTest, ClonesCopyTheSubtreeAndKeepTheirWorldPositionWhenReParented) {
  Tile* clone = pooler.GetObj(templ, container);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, templ);
  EXPECT_EQ(clone->label, "from template");
  EXPECT_NE(clone->entity().FindChild("icon"), nullptr);
  EXPECT_EQ(clone->entity().Parent(), container);
  const Vec3 world = clone->entity().transform.WorldPosition();
  EXPECT_FLOAT_EQ(world.x, 5);
  EXPECT_FLOAT_EQ(world.y, 3);
  // The container sits at world x 1 + 10 = 11, so staying at world x 5 takes a local x of 5 - 11 =
  // -6.
  EXPECT_FLOAT_EQ(clone->entity().transform.localPosition.x, -6);

  clone->Inactive();  // handed out again under another parent, same world position
  Entity* other = screen.CreateChild("other");
  other->transform.localPosition = {0, 7, 0};
  EXPECT_EQ(pooler.GetObj(templ, other), clone);
  EXPECT_EQ(clone->entity().Parent(), other);
  // The new parent is at world y 1 + 7 = 8; the clone stays at 3, so its local y has to become -5.
  EXPECT_FLOAT_EQ(clone->entity().transform.WorldPosition().y, 3);
}

TEST_F(PoolerTest, RootTemplateNeedsAParentForItsClones) {
  Entity rootTemplate("made in code");
  rootTemplate.transform.localPosition = {2, 2, 0};
  Tile* rootTile = rootTemplate.AddComponent<Tile>();
  {
    LogCapture log;
    // The template has no parent and none is passed, so there is nowhere to put a clone: null and
    // an error.
    EXPECT_EQ(pooler.GetObj(rootTile), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a parent"));
  }
  Tile* clone = pooler.GetObj(rootTile, container);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->entity().Parent(), container);
  // The template's world x of 2 is kept, although the container itself is at 11.
  EXPECT_FLOAT_EQ(clone->entity().transform.WorldPosition().x, 2);
}

TEST_F(PoolerTest, ClonesDestroyedWithTheirParentLeaveThePool) {
  Tile* kept = pooler.GetObj(templ);
  kept->Active();
  pooler.GetObj(templ, container)->Active();
  container->Destroy();  // no engine: at once, with the clone under it
  // The destroyed clone must be gone from the store, or InActiveAll below would reach through a
  // dangling pointer.
  EXPECT_EQ(pooler.GetPooler(*templ).Objects(), (std::vector<ObjPooler*>{kept}));
  pooler.InActiveAll();
  EXPECT_EQ(kept->PoolerStatus(), ObjPoolerStatus::Inactive);
}

// Refilling after ReleaseAll: released clones are handed out first, in creation order, without being
// hidden and shown again; HideReleased hides only the ones left over; the pool shrinks as InActiveAll does.
TEST_F(PoolerTest, ReleasedClonesAreReusedShownAndTheRestHiddenAfterTheRefill) {
  PoolerStore& pool = pooler.GetPooler(*templ);
  struct Step {
    size_t use;
    size_t poolAfter;  // clones in the pool after the refill
    int hidden;        // clones hidden by the release and the refill
  };
  const Step steps[] = {
      {100, 100, 0},
      {3, 100, 97},  // shrinking follows the last use: 100 were in use, all kept
      {3, 2 * 3 + PoolerStore::kSpareClones, 0},
      {40, 40, 0},  // growing makes new clones after the kept ones
      {40, 40, 0},
      {0, 40, 40},
  };
  std::vector<Tile*> last;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.use);
    const int hidingsBefore = Tile::hidings;
    pooler.ReleaseAll();
    EXPECT_TRUE(pool.ListActive().empty());
    for (ObjPooler* obj : pool.Objects()) EXPECT_EQ(obj->PoolerStatus(), ObjPoolerStatus::Inactive);
    std::vector<Tile*> used;
    for (size_t i = 0; i < step.use; ++i) {
      used.push_back(pooler.GetObj(templ, container));
      used.back()->Active();
    }
    pooler.HideReleased();
    EXPECT_EQ(Tile::hidings - hidingsBefore, step.hidden);
    EXPECT_EQ(pool.Objects().size(), step.poolAfter);
    EXPECT_EQ(container->Children().size(), step.poolAfter);
    const size_t reused = std::min(used.size(), last.size());
    EXPECT_TRUE(std::equal(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(reused), last.begin()));
    EXPECT_EQ(pool.ListActive<Tile>(), used);
    size_t shown = 0;
    for (const auto& child : container->Children()) shown += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, step.use);
    last = used;
  }
}

// What hiding would have stopped stops when a released clone is handed out again, though it stays shown.
TEST(PoolerRoutines, AReleasedCloneHandedOutAgainHasItsRoutinesStopped) {
  HeadlessRunner runner;
  Pooler pooler;
  Tile* templ = nullptr;
  Entity* container = nullptr;
  runner.engine().RegisterScene(0, [&](Scene& s) {
    container = s.Root().CreateChild("container");
    templ = s.Root().CreateChild("tile")->AddComponent<Tile>();
  });
  runner.engine().LoadScene(0);
  runner.Step();
  Tile* clone = pooler.GetObj(templ, container);
  clone->Active();
  clone->StartRoutine(clone->CountFrames());
  runner.Step(2);
  const int counted = clone->frames;
  EXPECT_GE(counted, 2);

  pooler.ReleaseAll();
  runner.Step();
  EXPECT_EQ(clone->frames, counted + 1);  // released only: it still runs until handed out or hidden
  EXPECT_EQ(pooler.GetObj(templ, container), clone);
  EXPECT_TRUE(clone->entity().activeSelf());
  clone->Active();
  runner.Step(2);
  EXPECT_EQ(clone->frames, counted + 1);
  pooler.HideReleased();
  EXPECT_TRUE(clone->entity().activeSelf());  // in use again: not the pool's to hide
}

}  // namespace
}  // namespace onestroke
