#include <gmock/gmock.h>

#include "SurfaceTest.h"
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
