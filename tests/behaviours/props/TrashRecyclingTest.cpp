#include <gmock/gmock.h>

#include "behaviours/props/TrashRecycling.h"
#include "functions/helpers/DragPhysics.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/DragTest.h"

namespace rt {
namespace {

constexpr std::int64_t kWasteBin = 2500;

/// A waste bin 1 wide whose opening is a surface, with its mouth 0.2 above its foot, among the drag room's templates.
class TrashRecyclingTest : public DragTest {
protected:
    TrashRecyclingTest() {
        Object& bin = MakeTemplate(kWasteBin, 0, {1, 1.2f});
        AddSurface(bin, "opening", {{-0.5f, 0.4f}, {0.5f, 1.2f}});
        Object& mouth = Object::Create("mouth", bin);
        mouth.SetLocalPosition({0, 0.2f, 0});
        mouth.AddComponent<DragPhysics>();
        bin.AddComponent<TrashRecycling>();
        UnitsAll::Inst->AllGame[kWasteBin] = bin;
    }
};

TEST_F(TrashRecyclingTest, WhatIsLaidInTheBinGoesDownItsMouthButACharacterStays) {
    Unit& bin = Place(kWasteBin, {2, -2, 0});
    Unit& cup = PlaceOn(fixture::kCup, bin);
    // The fixture's character has no rig of its own; only being a character counts here.
    Unit& child = Place(fixture::kChild, {2.2f, -1.36f, 0});
    child.Entity().AddComponent<PlayerComponent>();
    child.Entity().SetParent(SurfaceOf(bin).Entity());
    SurfaceOf(bin).Add(child);
    const Vec3 cupLaid = cup.Position(), childLaid = child.Position();
    RunSeconds(0.3f);

    EXPECT_LT(cup.Position().y, cupLaid.y) << "on its way down to the mouth";
    EXPECT_EQ(child.Position(), childLaid);
}

}  // namespace
}  // namespace rt
