#include <gmock/gmock.h>

#include "behaviours/touch/BoCreate.h"
#include "behaviours/touch/BoCreateArr.h"
#include "framework/core/Init.h"
#include "interaction/surfaces/SurfaceTest.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {
namespace {

/// The game's scene, keeping what the surfaces' fixture has made: only there does a touch object fire.
class InGameSurfaces : public SurfaceTest {
protected:
    InGameSurfaces() {
        for (const Ref<Object>& kept : Scene::Current().Root().Children()) Scene::Current().KeepAcrossLoads(*kept);
        Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName));
    }
};

/// A shelf in the room with a marker on its board, and a maker beside it that brings new things there.
class CreateBehavioursTest : public InGameSurfaces {
protected:
    CreateBehavioursTest() { marker.SetPosition({0.5f, 1.1f, 0}); }

    /// The units of that template now in the room.
    std::vector<Ref<Unit>> Made(std::int64_t id) const {
        std::vector<Ref<Unit>> found;
        for (const Ref<Unit>& unit : manager->GetAll()) {
            if (unit && unit->assetId == id) found.push_back(unit);
        }
        return found;
    }

    Unit& shelf = Place(fixture::kShelf, {2, 0, 0});
    PlatformComponent& board = SurfaceOf(shelf);
    Object& marker = Object::Create("marker", board.Entity());
    Object& maker = Object::Create("maker", GameObjectRoot::RootScene());
};

TEST_F(CreateBehavioursTest, ANewUnitComesAMomentLaterAtTheMarkerOnTheParentsSurface) {
    BoCreate& create = maker.AddComponent<BoCreate>();
    create.durationTime = 0.2f;
    create.Play(fixture::kCup, board.Entity(), marker);
    RunSeconds(0.1f);
    EXPECT_THAT(Made(fixture::kCup), testing::IsEmpty());
    RunSeconds(0.2f);
    const std::vector<Ref<Unit>> cups = Made(fixture::kCup);
    ASSERT_THAT(cups, testing::SizeIs(1));
    EXPECT_THAT(board.GetAll(), testing::Contains(cups[0])) << "the parent's surface takes it on";
    EXPECT_NEAR(cups[0]->Entity().Position().x, marker.Position().x, 1e-4f);
    EXPECT_TRUE(cups[0]->Entity().IsWithin(shelf.Entity()));
    EXPECT_TRUE(cups[0]->Entity().IsActiveInHierarchy());

    // A template that no one has brings nothing, and a tap in the wait does not cancel the one before.
    create.Play(424242, board.Entity(), marker);
    create.Play(fixture::kCup, board.Entity(), marker);
    RunSeconds(0.3f);
    EXPECT_THAT(Made(fixture::kCup), testing::SizeIs(2));
}

TEST_F(CreateBehavioursTest, AListMakesOneOfEachInTurnBesideTheMarkerAndThenNoMore) {
    maker.AddComponent<Item>();
    Object& drag = Object::Create("drag", maker);
    const Ref<ObjectStateComponent> state = drag.AddComponent<ObjectStateComponent>();
    maker.SetActive(false);
    BoCreateArr& create = maker.AddComponent<BoCreateArr>();
    create.goTouch = drag;
    create.assetIdArr = {fixture::kCup, fixture::kBowl};
    create.transPos = marker;
    maker.SetActive(true);
    for (int tap = 0; tap < 3; ++tap) {
        for (const InputState each : {InputState::kDown, InputState::kUp, InputState::kNone}) state->SetNowstate(each);
        RunSeconds(0.3f);
    }
    EXPECT_THAT(Made(fixture::kCup), testing::SizeIs(1));
    EXPECT_THAT(Made(fixture::kBowl), testing::SizeIs(1));
    EXPECT_EQ(create.count, 2);
    EXPECT_THAT(board.GetAll(), testing::SizeIs(2)) << "the marker's parent is the board";
}

}  // namespace
}  // namespace rt
