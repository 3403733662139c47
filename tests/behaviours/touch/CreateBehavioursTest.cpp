#include <gmock/gmock.h>

#include "behaviours/touch/BoCreate.h"
#include "interaction/surfaces/SurfaceTest.h"

namespace rt {
namespace {

/// A shelf in the room with a marker on its board, and a maker beside it that brings new things there.
class CreateBehavioursTest : public SurfaceTest {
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

    // A second tap in the wait does not cancel the first, and a template that no one has brings nothing.
    create.Play(fixture::kCup, board.Entity(), marker);
    create.Play(fixture::kCup, board.Entity(), marker);
    create.Play(424242, board.Entity(), marker);
    RunSeconds(0.3f);
    EXPECT_THAT(Made(fixture::kCup), testing::SizeIs(3));
    EXPECT_THAT(manager->GetAll(), testing::SizeIs(4)) << "the shelf and three cups";
}

}  // namespace
}  // namespace rt
