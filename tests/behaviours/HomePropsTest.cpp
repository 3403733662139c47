/*
 * Plays out how household props behave when things are dropped on them, carried over them or
 * touched: a toilet, a bed with its cups, a tub with its bucket, and a sofa bed. Components are
 * added to the unit templates before the units are placed, so the placed ones carry them, and the
 * checks fetch them again from the placed unit. Running a fraction of a second brings a test into
 * the middle of an animation, and calling back UnLoadScene there plays the room being left.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "behaviours/props/BoBathtub.h"
#include "behaviours/props/BoBucket.h"
#include "behaviours/props/BoClosesTool.h"
#include "behaviours/props/MagicBed.h"
#include "behaviours/props/SlmCup.h"
#include "behaviours/props/SofaBed.h"
#include "behaviours/touch/BoSke.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "framework/rooms/UnLoadScene.h"
#include "functions/cases/FunctionManager.h"
#include "functions/helpers/DragPhysics.h"
#include "interaction/drag/DragTest.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {
namespace {

using fixture::kBench;
using fixture::kBowl;
using fixture::kChild;
using fixture::kCup;
using fixture::kShelf;
using fixture::kTray;

/// The props of the home on the surfaces' templates: the shelf is the prop, its board the surface it watches.
class HomePropsTest : public DragTest {
protected:
    HomePropsTest() {
        LoadUnitTable({});
        Game::Scene().AddComponent<FunctionManager>();
    }

    // Only for templates whose surface is called board; the tray's is called top.
    static PlatformComponent& BoardOf(Object& unitTemplate) {
        return *unitTemplate.Find("Platform/board")->GetComponent<PlatformComponent>();
    }

    static int Live(std::int64_t id) {
        int count = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) count += unit->assetId == id ? 1 : 0;
        return count;
    }
};

// Swallowing is checked first, by how many units are left and by the pulse in the toilet's scale,
// then the button against the lid.
TEST_F(HomePropsTest, TheToiletFlushesAwayThingsButNotCharactersAndItsButtonRunsTheWaterOnlyWithTheLidUp) {
    Object& toilet = TemplateOf(kShelf);
    Object& button = Object::Create("flush button", toilet);
    button.AddComponent<ObjectStateComponent>();
    toilet.AddComponent<BoSke>();  // the lid, shut
    BoClosesTool& tool = toilet.AddComponent<BoClosesTool>();
    tool.platfomComponent = BoardOf(toilet);
    tool.goTouch = button;
    tool.adoClosesTool = toilet.AddComponent<AudioSource>();
    AudioClip& flushSound = CreateAsset<AudioClip>();
    // The presses below run no time in between, so the clip cannot end by itself and IsPlaying
    // tells of the button alone.
    flushSound.seconds = 2;
    tool.adoClosesTool->SetClip(flushSound);
    Unit& bowl = Place(kShelf, {0, kFloorTop, 0});
    const float line = LineOf(SurfaceOf(bowl));

    DropAt(Place(kCup, {3, kFloorTop, 0}), {0, line});
    EXPECT_EQ(Live(kCup), 0);
    EXPECT_GT(bowl.LocalScale().x, 1);  // still pulsing
    // Half a second outlasts a pulse, while the 0.15 seconds used below end inside one.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(bowl.LocalScale().x, 1);
    // A second thing swallowed mid-pulse pulses again from the toilet's own size, not from the swollen one.
    SurfaceOf(bowl).Add(Place(kCup));
    RunSeconds(0.15f);
    SurfaceOf(bowl).Add(Place(kCup));
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(bowl.LocalScale().x, 1);
    // Nor is the room kept with it swollen when it is left mid-pulse.
    SurfaceOf(bowl).Add(Place(kCup));
    RunSeconds(0.15f);
    UnLoadScene::Inst().CallBack();
    EXPECT_FLOAT_EQ(bowl.LocalScale().x, 1);

    SurfaceOf(bowl).Add(Place(kChild));
    EXPECT_EQ(Live(kChild), 1);

    // The placed toilet has its own tool and button, so the references to the template's are of no
    // use here.
    const Ref<BoClosesTool> flush = bowl.GetComponent<BoClosesTool>();
    const Ref<ObjectStateComponent> press = flush->goTouch->GetComponent<ObjectStateComponent>();
    BoSke& lid = *bowl.GetComponent<BoSke>();
    // The first four presses: lid shut, nothing; lid up, water on; lid shut, still on; lid up,
    // water off. A press toggles only while the lid is up.
    press->Up();
    EXPECT_FALSE(flush->isOpen) << "the lid is down";
    EXPECT_FALSE(flush->adoClosesTool->IsPlaying());
    lid.isOpen = true;
    press->Up();
    EXPECT_TRUE(flush->isOpen);
    EXPECT_TRUE(flush->adoClosesTool->IsPlaying());
    lid.isOpen = false;
    press->Up();
    EXPECT_TRUE(flush->isOpen) << "dropping the lid neither stops the water nor lets the button stop it";
    lid.isOpen = true;
    press->Up();
    EXPECT_FALSE(flush->isOpen);
    EXPECT_FALSE(flush->adoClosesTool->IsPlaying());
    // Without a lid the button does nothing.
    DestroyNow(bowl.GetComponent<BoSke>());
    press->Up();
    EXPECT_FALSE(flush->isOpen);
}

// The number of targets is shared by all cups, and the first check of 1 needs it to start at 0.
// The bed changes its look as the second target arrives, but a removal makes it plain whatever
// number is left.
TEST_F(HomePropsTest, TheBedTurnsMagicWithBothTargetsInTheCupsAndBackAtAnyRemoval) {
    SlmCup& forCups = TemplateOf(kShelf).AddComponent<SlmCup>();
    forCups.platformComponent = BoardOf(TemplateOf(kShelf));
    forCups.targetId = kCup;
    Object& trayTemplate = TemplateOf(kTray);
    SlmCup& forBowls = trayTemplate.AddComponent<SlmCup>();
    forBowls.platformComponent = *trayTemplate.Find("Platform/top")->GetComponent<PlatformComponent>();
    forBowls.targetId = kBowl;
    Object& bedTemplate = TemplateOf(kBench);
    MagicBed& look = bedTemplate.AddComponent<MagicBed>();
    look.sprBed = bedTemplate.Find("sprite")->GetComponent<SpriteRenderer>();
    look.spNormal = CreateAsset<Sprite>();
    look.spMagic = CreateAsset<Sprite>();
    Object& mask = Object::Create("quilt", bedTemplate);
    look.masks = {mask};

    Unit& bed = Place(kBench, {0, -1, 0});
    const Ref<MagicBed> magic = bed.GetComponent<MagicBed>();
    Unit& cupHolder = Place(kShelf, {-3, -1, 0});
    Unit& bowlHolder = Place(kTray, {3, -1, 0});
    Unit& cup = Place(kCup);
    SurfaceOf(cupHolder).Add(cup);
    SurfaceOf(cupHolder).Add(Place(kBowl));  // not what this cup waits for
    EXPECT_EQ(SlmCup::AllCount(), 1);
    EXPECT_NE(magic->sprBed->sprite, magic->spMagic);

    SurfaceOf(bowlHolder).Add(Place(kBowl));
    EXPECT_EQ(SlmCup::AllCount(), 2);
    EXPECT_EQ(magic->sprBed->sprite, magic->spMagic);
    EXPECT_FALSE(magic->masks[0]->IsActiveSelf());

    // A spare cup brings the count to 3, so that taking one away leaves 2, the number that made
    // the bed magic.
    SurfaceOf(cupHolder).Add(Place(kCup));
    EXPECT_EQ(SlmCup::AllCount(), 3);
    SurfaceOf(cupHolder).Remove(cup);
    EXPECT_EQ(SlmCup::AllCount(), 2);
    EXPECT_EQ(magic->sprBed->sprite, magic->spNormal);  // two remain, yet the bed is plain again
    EXPECT_TRUE(magic->masks[0]->IsActiveSelf());

    // A cup still lies on this holder and a bowl on the other, so the expected 0 means that
    // destroying one holder clears the whole count, not just its own share.
    DestroyNow(cupHolder.Entity());
    EXPECT_EQ(SlmCup::AllCount(), 0);
}

// Three visits to a tub: an empty one, the same one when full, and a second empty one with the
// room left halfway.
TEST_F(HomePropsTest, ABucketCarriedOverAnEmptyTubTipsOnceAndFillsIt) {
    Object& tubTemplate = TemplateOf(kBench);
    Object& water = Object::Create("water", tubTemplate);
    BoBathtub& tubPart = tubTemplate.AddComponent<BoBathtub>();
    tubPart.goWater = water;
    BoBucket& bucketPart = TemplateOf(kCup).AddComponent<BoBucket>();
    bucketPart.goTouch = TemplateOf(kCup).Find("drag");
    Unit& tub = Place(kBench, {0, kFloorTop, 0});
    Unit& bucket = Place(kCup, {-4, kFloorTop, 0});
    const Ref<BoBathtub> filled = tub.GetComponent<BoBathtub>();
    EXPECT_FALSE(filled->GetWaterDisplay());

    PickUp(bucket);
    CarryTo({-2.5f, kFloorTop + 0.3f});
    EXPECT_FALSE(filled->GetWaterDisplay());
    Slide(HoldOf(tub));
    float mostTipped = 0;
    // Sampled at every frame, since the bucket is upright again by the end and only the lowest
    // angle on the way shows how far it tipped.
    for (int frame = 0; frame < 140; ++frame) {
        const float z = bucket.Entity().EulerAngles().z;
        // Angles over 180 are turned into negative ones: 300 counts as -60, while 10 stays 10 and
        // loses to the starting 0.
        mostTipped = std::min(mostTipped, z > 180 ? z - 360 : z);
        RunFrames();
    }
    EXPECT_TRUE(filled->GetWaterDisplay());
    EXPECT_NEAR(mostTipped, -60, 1);
    EXPECT_NEAR(bucket.Entity().EulerAngles().z, 0, 0.5f);

    // Full, it does not tip the bucket again.
    CarryTo({-2.5f, kFloorTop + 0.3f});
    CarryTo(HoldOf(tub));
    RunSeconds(0.5f);
    EXPECT_NEAR(bucket.Entity().EulerAngles().z, 0, 0.5f);

    // Over another, empty tub, and the room left while it tips: it is kept upright.
    Unit& second = Place(kBench, {4, kFloorTop, 0});
    CarryTo(HoldOf(second));
    RunSeconds(0.5f);
    // Proves that the tipping had begun; without it the upright check below would also pass for a
    // bucket that never moved.
    ASSERT_TRUE(second.GetComponent<BoBathtub>()->GetWaterDisplay());
    UnLoadScene::Inst().CallBack();
    EXPECT_NEAR(bucket.Entity().EulerAngles().z, 0, 0.5f);
    Lift();
}

class SofaBedTest : public HomePropsTest {
protected:
    // Where the tray's slide object sits, and so how far the bed is expected to move from its
    // resting place: 0.4 in x and -0.3 in y.
    static constexpr Vec3 kSlide{0.4f, -0.3f, 0};

    SofaBedTest() {
        Object& sofaTemplate = TemplateOf(kShelf);
        Object& shade = Object::Create("shade", sofaTemplate);
        SofaBed& sofaPart = sofaTemplate.AddComponent<SofaBed>();
        sofaPart.childID = static_cast<int>(kTray);
        sofaPart.shade = shade;
        sofaPart.hierarchyNext = 1;
        Object& slide = Object::Create("slide", TemplateOf(kTray));
        slide.AddComponent<DragPhysics>();
        slide.SetLocalPosition(kSlide);
    }

    SofaBed& Sofa(Unit& sofa) { return *sofa.GetComponent<SofaBed>(); }
};

// A touch toggles the bed: out, refused while the cup lies on it, in, and out again. The z scale
// tells the state, 0.9 for out and 1 for in.
TEST_F(SofaBedTest, TheBedSlidesOutAndStaysOutWhileSomethingLiesOnIt) {
    Unit& bed = Place(kTray, {1, 0, 0});
    Unit& sofa = Place(kShelf, {1, 0, 0});
    RunFrames(2);
    ASSERT_EQ(Sofa(sofa).unit.Get(), &bed);
    EXPECT_EQ(bed.Entity().Parent(), Ref<Object>(sofa.Entity()));
    // Read after the sofa has adopted the bed, because the position is then relative to the sofa.
    const Vec3 in = bed.LocalPosition();

    Sofa(sofa).OnTouch();
    RunSeconds(0.35f);
    EXPECT_NEAR(bed.LocalPosition().x, in.x + kSlide.x, 1e-4f);
    EXPECT_NEAR(bed.LocalPosition().y, in.y + kSlide.y, 1e-4f);
    EXPECT_FLOAT_EQ(bed.LocalScale().z, 0.9f);
    EXPECT_FALSE(Sofa(sofa).shade->IsActiveSelf());
    EXPECT_TRUE(Sofa(sofa).platform->IsActiveSelf());

    Unit& cup = Place(kCup);
    SurfaceOf(bed).Add(cup);
    Sofa(sofa).OnTouch();
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(bed.LocalScale().z, 0.9f);

    SurfaceOf(bed).Remove(cup);
    cup.Entity().SetParent(GameObjectRoot::RootScene());
    Sofa(sofa).OnTouch();
    RunSeconds(0.35f);
    EXPECT_NEAR(bed.LocalPosition().y, in.y, 1e-4f);
    EXPECT_FLOAT_EQ(bed.LocalScale().z, 1);
    EXPECT_TRUE(Sofa(sofa).shade->IsActiveSelf());
    EXPECT_FALSE(Sofa(sofa).platform->IsActiveSelf());

    // A room left mid-slide is kept with the bed all the way out, as its depth already says.
    Sofa(sofa).OnTouch();
    RunSeconds(0.1f);
    UnLoadScene::Inst().CallBack();
    EXPECT_NEAR(bed.LocalPosition().x, in.x + kSlide.x, 1e-4f);
    EXPECT_NEAR(bed.LocalPosition().y, in.y + kSlide.y, 1e-4f);
    EXPECT_FLOAT_EQ(bed.LocalScale().z, 0.9f);
}

TEST_F(SofaBedTest, ABedRestoredOutIsDrawnLaterAndShowsItsSurface) {
    Unit& bed = Place(kTray, {1, 0, 0});
    // The scale of 0.9 marks the bed as out before the sofa is placed, and its surfaces are hidden
    // so that the last check shows them being turned on.
    bed.SetLocalScale({1, 1, 0.9f});
    const Ref<Object> surfaces = bed.Entity().Find("Platform");
    surfaces->SetActive(false);
    Unit& sofa = Place(kShelf, {1, 0, 0});
    RunFrames(2);
    // This first order does not last: the bed starts just below the shade and is above it 0.05
    // seconds later.
    const int placed = bed.Entity().SiblingIndex();
    EXPECT_EQ(placed + 1, Sofa(sofa).shade->SiblingIndex());  // under the shade
    RunSeconds(0.05f);
    EXPECT_GT(bed.Entity().SiblingIndex(), Sofa(sofa).shade->SiblingIndex());
    EXPECT_TRUE(surfaces->IsActiveSelf());
}

}  // namespace
}  // namespace rt
