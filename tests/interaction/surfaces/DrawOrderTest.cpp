#include <gmock/gmock.h>

#include "SurfaceTest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt {
namespace {

using namespace fixture;

class DrawOrderTest : public SurfaceTest {
protected:
    /// A unit under a parent of its own, `at` in the world.
    Unit& PlaceUnder(Object& parent, std::int64_t id, Vec3 at) {
        Unit& unit = Place(id, at);
        unit.Entity().SetParent(parent);
        return unit;
    }

    Object& Holder() { return Object::Create("holder", GameObjectRoot::RootScene()); }

    static int IndexOf(Unit& unit) { return unit.Entity().SiblingIndex(); }

    /// Furniture that takes no touch, as the content library makes it: a picture 4 wide and 3 high standing on its
    /// origin, and no outline.
    static Object& Untouchable(Object& parent, Vec3 at) {
        Object& root = Object::Create("untouchable", parent);
        root.AddComponent<Item>();
        root.AddComponent<ItemStateComponent>().isNotTouch = true;
        Object& picture = Object::Create("sprite", root);
        picture.AddComponent<SpriteRenderer>().sprite =
            &Sprite::Create(Texture::Create(Bitmap(2, 2)), {400, 300}, {0.5f, 0});
        root.AddComponent<NamedReferences>().data.push_back({"sprite", &picture});
        root.SetPosition(at);
        return root;
    }
};

TEST_F(DrawOrderTest, AUnitStandsInFrontOfWhatIsHigherAndBehindWhatIsLower) {
    Object& room = Holder();
    Unit& higher = PlaceUnder(room, kCup, {0, 0.1f, 0});
    PlaceUnder(room, kCup, {10, 0, 0});
    Unit& landed = PlaceUnder(room, kCup, {0.2f, 0, 0});
    PlatformHelper::SortChild(landed);
    EXPECT_EQ(IndexOf(landed), 1) << "just after the one behind it";
    EXPECT_EQ(IndexOf(higher), 0);

    Object& shelf = Holder();
    for (const float x : {20, 30, 40}) PlaceUnder(shelf, kCup, {x, 0, 0});
    Unit& lower = PlaceUnder(shelf, kCup, {0, -0.2f, 0});
    Unit& last = PlaceUnder(shelf, kCup, {0.1f, 0, 0});
    PlatformHelper::SortChild(last);
    EXPECT_EQ(IndexOf(last), 3) << "where the one in front of it was";
    EXPECT_EQ(IndexOf(lower), 4);
}

TEST_F(DrawOrderTest, AUnitStillShrinkingBackFromItsPickUpSizeGoesInFrontOfItsNeighbourOnTheLine) {
    Object& shelf = Holder();
    Unit& neighbour = PlaceUnder(shelf, kCup, {0, 0, 0});
    Unit& landed = PlaceUnder(shelf, kCup, {0.2f, 0, 0});
    landed.SetLocalScale({1.05f, 1.05f, 1});
    PlatformHelper::SortChild(landed);
    EXPECT_EQ(IndexOf(landed), 1);
    EXPECT_EQ(IndexOf(neighbour), 0);
}

TEST_F(DrawOrderTest, ANeighbourOnTheSameLineStandsBehindWhicheverWayItsHeightWasRounded) {
    Object& shelf = Holder();
    // A room's file and a landing work the same line out along different roundings.
    Unit& neighbour = PlaceUnder(shelf, kCup, {0, -0.0001f, 0});
    Unit& lower = PlaceUnder(shelf, kCup, {0.4f, -0.01f, 0});
    Unit& landed = PlaceUnder(shelf, kCup, {0.2f, 0, 0});
    PlatformHelper::SortChild(landed);
    EXPECT_EQ(IndexOf(neighbour), 0);
    EXPECT_EQ(IndexOf(landed), 1);
    EXPECT_EQ(IndexOf(lower), 2) << "a pixel lower stands in front";
}

TEST_F(DrawOrderTest, WhatAUnitCarriesWidensItsNeighbourhood) {
    Object& room = Holder();
    Unit& neighbour = PlaceUnder(room, kCup, {0, 0.9f, 0});
    PlaceUnder(room, kCup, {10, 0, 0});
    Unit& tray = PlaceUnder(room, kTray, {0, 0, 0});
    PlatformHelper::SortChild(tray);
    EXPECT_EQ(IndexOf(tray), 2) << "the tray alone does not reach its neighbour";

    SurfaceOf(tray).Add(Place(kCup, {0, 0.44f, 0}));
    PlatformHelper::SortChild(tray);
    EXPECT_EQ(IndexOf(tray), 1) << "the cup on it does";
    EXPECT_EQ(IndexOf(neighbour), 0);
}

// The fault this guards against: a child let go before a stage, a counter or another piece of furniture that takes no
// touch was put among its touchable neighbours only, and could go behind the furniture that it stood in front of.
TEST_F(DrawOrderTest, FurnitureThatTakesNoTouchIsFoundByItsPictureToStandInFrontOfButNeverToGoBehind) {
    Object& room = Holder();
    PlaceUnder(room, kCup, {1.3f, 0.1f, 0});
    Object& stage = Untouchable(room, {0, 0, 0});
    Unit& landed = PlaceUnder(room, kCup, {1, -0.2f, 0});
    PlatformHelper::SortChild(landed);
    EXPECT_GT(IndexOf(landed), stage.SiblingIndex()) << "in front of the stage behind it";

    Object& hall = Holder();
    Unit& behind = PlaceUnder(hall, kCup, {1.3f, 0.1f, 0});
    Unit& standing = PlaceUnder(hall, kCup, {1, 0, 0});
    Object& counter = Untouchable(hall, {0, -0.3f, 0});
    counter.SetSiblingIndex(2);
    Untouchable(hall, {-20, 1, 0});  // Behind it, but far away.
    PlatformHelper::SortChild(standing);
    EXPECT_EQ(IndexOf(behind), 0);
    EXPECT_EQ(IndexOf(standing), 1) << "behind the counter that stands before it, and nowhere else";
    EXPECT_EQ(counter.SiblingIndex(), 2);
}

TEST_F(DrawOrderTest, TheSkyAndUnitsElsewhereDoNotCount) {
    Object& room = Holder();
    Unit& sky = PlaceUnder(room, kBench, {0, 0.1f, 0});
    sky.stateComponent->isNotThrough = true;
    PlaceUnder(Holder(), kCup, {0, 0.1f, 0});
    PlaceUnder(room, kCup, {10, 0, 0});
    Unit& landed = PlaceUnder(room, kCup, {0, 0, 0});
    PlatformHelper::SortChild(landed);
    EXPECT_EQ(IndexOf(landed), 2);

    Object& bare = Object::Create("bare", room);
    bare.SetSiblingIndex(0);
    PlatformHelper::SortChild(bare);
    EXPECT_EQ(bare.SiblingIndex(), 0) << "a unit without an outline keeps its place";
}

}  // namespace
}  // namespace rt
