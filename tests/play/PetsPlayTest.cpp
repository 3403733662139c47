/*
 * Feeds the home's pets, puts them to bed and watches them blink, reading the sprites on their
 * heads after each script. The fixture opens the home in its constructor, so a test can start with
 * a drag at once. Units are looked up by template at each use, which lets the same helpers work
 * after a leave or a restart has replaced them. In the sprite lists, eyes 0 is open and eyes 1
 * shut, and mouth 1 is shut.
 */
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/props/MonsterHead.h"
#include "behaviours/props/PetHead.h"
#include "engine/core/Engine.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "framework/units/UnitManager.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The home's pets, their treats, their beds, and the monster that plays there.
constexpr int kCat = 11290, kDog = 11291, kRabbit = 11292, kBudgie = 11293;
constexpr int kFish = 11294, kBone = 11133, kCarrot = 12142, kCorn = 12143;
constexpr int kPetBed = 11034, kBasket = 11297, kMonster = 105000;

class PetsPlayTest : public ShippedRoomTest {
protected:
    PetsPlayTest() : ShippedRoomTest("home") { Open(); }
    void Drag(int what, int to) { Play("drag " + std::to_string(what) + " to " + std::to_string(to) + "\nwait 1\n"); }

    static Unit& First(int asset) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(asset);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *unit;
    }
    static int Shown(int asset) {
        int shown = 0;
        // Each unit adds 1 or 0, and the null check comes first so that an empty reference is not
        // followed.
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll())
            shown += unit && unit->assetId == asset && unit->Entity().IsActiveInHierarchy();
        return shown;
    }
    static PetHead& HeadOf(int pet) { return *First(pet).GetComponent<PetHead>(); }
    /// The template of the unit whose surface holds the pet.
    static std::int64_t BedOf(int pet) {
        // Starting from the parent leaves the pet's own unit out of the search; 0 means that no
        // unit holds it.
        const Ref<Unit> holder = First(pet).Entity().Parent()->GetComponentInParent<Unit>();
        return holder ? holder->assetId : 0;
    }
    // Sleep shows in four ways that must agree: the holder, the head's own state, the shut eyes
    // and the visible effect.
    static void ExpectAsleep(int pet, std::int64_t bed, const std::string& when) {
        EXPECT_EQ(BedOf(pet), bed) << when;
        PetHead& head = HeadOf(pet);
        EXPECT_TRUE(head.Sleep()) << when;
        EXPECT_EQ(head.eye->sprite, head.eyes.at(1)) << when;
        EXPECT_TRUE(head.effect && head.effect->IsActiveSelf()) << "the z's, " << when;
    }
};

TEST_F(PetsPlayTest, EachPetEatsItsTreatAndTwoSleepInTheirBedsThroughAVisitElsewhereAndARestartUntilCarriedOff) {
    Play("wait 1\n");
    ExpectAsleep(kDog, kBasket, "the puppy's nap, from the start");
    for (const auto& [pet, treat] : {std::pair{kCat, kFish}, {kDog, kBone}, {kRabbit, kCarrot}, {kBudgie, kCorn}}) {
        SCOPED_TRACE(pet);
        // Exactly one treat must be in sight beforehand, or finding none afterwards would not
        // prove it was eaten.
        ASSERT_EQ(Shown(treat), 1);
        Drag(treat, pet);
        EXPECT_EQ(Shown(treat), 0) << "eaten";
        PetHead& head = HeadOf(pet);
        EXPECT_EQ(head.mouth->sprite, head.mouthes.at(1)) << "the mouth shut again";
    }

    Drag(kCat, kPetBed);
    ExpectAsleep(kCat, kPetBed, "laid in the bed");
    Play("leave\nenter home\nwait 1\n");
    ExpectAsleep(kCat, kPetBed, "after a visit elsewhere");
    Restart();
    Play("wait 1\n");
    ExpectAsleep(kCat, kPetBed, "after a restart");
    // The puppy was given its bone in the basket, so this also shows that a treat does not wake
    // it.
    ExpectAsleep(kDog, kBasket, "after a restart");
    EXPECT_EQ(Shown(kFish), 0) << "the fish stays eaten";

    // The rabbit is just somewhere to carry the cat; what counts is that the bed no longer holds
    // it.
    Drag(kCat, kRabbit);
    EXPECT_NE(BedOf(kCat), kPetBed);
    EXPECT_FALSE(HeadOf(kCat).Sleep()) << "woken";
    EXPECT_EQ(HeadOf(kCat).eye->sprite, HeadOf(kCat).eyes.at(0));
    EXPECT_FALSE(HeadOf(kCat).effect->IsActiveSelf());
}

TEST_F(PetsPlayTest, EveryPetAndTheMonsterBlinkWithinTenSeconds) {
    Drag(kDog, kRabbit);  // out of its nap
    const auto shut = [](int asset) {
        // Pets and the monster have different head components, so the pet's is tried first and the
        // monster's taken when there is none.
        if (const Ref<PetHead> pet = First(asset).GetComponent<PetHead>()) return pet->eye->sprite == pet->eyes.at(1);
        const MonsterHead& monster = *First(asset).GetComponent<MonsterHead>();
        return monster.eye->sprite == monster.eyes.at(1);
    };
    // A set of bools reaches size 2 only once a face has been seen both open and shut.
    std::map<int, std::set<bool>> seen;
    // 105 steps of 0.1 seconds make 10.5 seconds, a little over the ten allowed.
    for (int step = 0; step < 105; ++step) {
        Play("wait 0.1\n");
        for (const int face : {kCat, kDog, kRabbit, kBudgie, kMonster}) seen[face].insert(shut(face));
    }
    for (const auto& [face, looks] : seen) EXPECT_EQ(looks.size(), 2u) << face << " shows its eyes open and shut";
}

}  // namespace
}  // namespace rt
