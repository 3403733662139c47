/*
 * Checks how the tooth fairy lands, bobs and blinks, and that her door can be touched only at
 * night. The fixture enters her template, which the tests about her place in the room, while the
 * door and the suns are built by helpers for the one test that needs them. Door and sun meet in
 * the day or night state of GlobalLight, which that test sets before it makes either. Bobbing and
 * blinking are followed by running frames or seconds and then reading the body's height or the
 * eyes.
 */
#include <gmock/gmock.h>

#include "behaviours/props/ToothFaeryBlink.h"
#include "behaviours/props/ToothFairy.h"
#include "behaviours/props/ToothFairyDoor.h"
#include "engine/physics/CircleCollider2D.h"
#include "framework/mainmap/GlobalLight.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "interaction/drag/DragTest.h"

namespace rt {
namespace {

constexpr std::int64_t kFairy = 2300;
// Heights of the body within the fairy, evenly placed about 0, so that the middle of a bob is at
// 0.
constexpr float kLow = -0.1f, kHigh = 0.1f;

/// The tooth fairy in the drag tests' room, with her bobbing body and her two pairs of eyes.
class ToothFairyTest : public DragTest {
protected:
    ToothFairyTest() {
        Object& fairy = MakeTemplate(kFairy, 0, {1, 1.5f});
        Object& body = *fairy.GetComponent<NamedReferences>()->Get<Object>("sprite");
        ToothFairy& her = fairy.AddComponent<ToothFairy>();
        her.sprToothFairy = body.GetComponent<SpriteRenderer>();
        her.minY = kLow;
        her.maxY = kHigh;
        ToothFaeryBlink& eyes = fairy.AddComponent<ToothFaeryBlink>();
        eyes.eyeOpen = Object::Create("eyes open", body);
        eyes.eyeClose = Object::Create("eyes shut", body);
        UnitsAll::Inst->AllGame[kFairy] = fairy;
    }

    // The height is local to the fairy, so the place where she stands does not enter into it.
    static float BodyHeight(const Unit& fairy) {
        return fairy.GetComponent<ToothFairy>()->sprToothFairy->Entity().LocalPosition().y;
    }
    static bool EyesShut(const Unit& fairy) {
        const ToothFaeryBlink& eyes = *fairy.GetComponent<ToothFaeryBlink>();
        EXPECT_NE(eyes.eyeOpen->IsActiveSelf(), eyes.eyeClose->IsActiveSelf()) << "one pair of eyes at a time";
        return eyes.eyeClose->IsActiveSelf();
    }

    /// A sun or moon with its faces and its touch, awake or put away again.
    static SunMoonComponent& MakeSunMoon(bool awake) {
        Object& sun = Object::Create("sun");
        sun.SetActive(false);
        SunMoonComponent& face = sun.AddComponent<SunMoonComponent>();
        face.spSunMoon = sun.AddComponent<SpriteRenderer>();
        face.spSunEye = Object::Create("sun eyes", sun).AddComponent<SpriteRenderer>();
        face.spMoonEye = Object::Create("moon eyes", sun).AddComponent<SpriteRenderer>();
        Object::Create("touch", sun).AddComponent<CircleCollider2D>();
        sun.SetParent(GameObjectRoot::RootScene());
        // The sun is switched on even when it is to be put away, so that it has woken once before
        // the next line hides it.
        sun.SetActive(true);
        sun.SetActive(awake);
        return face;
    }
    /// A door whose touch starts switched on, as its template leaves it.
    static Collider2D& MakeDoor() {
        Object& door = Object::Create("door", GameObjectRoot::RootScene());
        door.SetActive(false);
        Object& touch = Object::Create("touch", door);
        Collider2D& collider = touch.AddComponent<BoxCollider2D>();
        door.AddComponent<ToothFairyDoor>().goTouch = touch;
        door.SetActive(true);
        return collider;
    }
};

TEST_F(ToothFairyTest, LetGoInTheAirSheStaysThereAndWithNothingBelowHerSheGoesToTheFloor) {
    struct Release {
        Vec2 foot;
        Vec3 landing;
    };
    // The first release is over the room and keeps its height of 1. The second, at x 8, is past
    // the floor's edge and ends on the floor. The landing height picks which set of checks
    // applies.
    for (const Release& release : {Release{{2, 1}, {2, 1, 0}}, Release{{8, 1}, {kFloorEdge, kFloorTop, 0}}}) {
        SCOPED_TRACE(release.foot.x);
        // Without a grab handle she hangs from the finger by her foot.
        Unit& fairy = Place(kFairy, {-2, 1, 0});
        PickUp(fairy);
        CarryTo(release.foot);
        // Read before the finger lifts, so that the comparison below can be exact and shows even a
        // small drop.
        const Vec3 letGo = fairy.Position();
        Lift();
        RunSeconds(0.3f);
        if (release.landing.y > kFloorTop) {
            EXPECT_EQ(fairy.Position(), letGo) << "exactly where she was let go";
            EXPECT_TRUE(Near(Vec3(Vec2(fairy.Position()), 0), release.landing, 0.05f));
            EXPECT_EQ(fairy.Entity().SiblingIndex(), GameObjectRoot::RootScene().ChildCount() - 1) << "in front";
        } else {
            EXPECT_TRUE(Near(fairy.Position(), release.landing)) << "the floor's nearest point";
        }
        EXPECT_EQ(HolderOf(fairy), "room");
        manager->Remove(fairy);
    }
}

TEST_F(ToothFairyTest, SheBobsBetweenHerHeightsTwoSecondsEachWay) {
    Unit& fairy = Place(kFairy, {0, 1, 0});
    // One frame starts the bob, which sets out from the low end.
    RunFrames(1);
    EXPECT_NEAR(BodyHeight(fairy), kLow, 0.01f);
    RunSeconds(ToothFairy::kBobSeconds);
    EXPECT_NEAR(BodyHeight(fairy), kHigh, 0.01f);
    // Half of the way down from 0.1 to -0.1 is 0.
    RunSeconds(ToothFairy::kBobSeconds / 2);
    EXPECT_NEAR(BodyHeight(fairy), 0, 0.01f) << "at an even pace";
    RunSeconds(ToothFairy::kBobSeconds / 2);
    EXPECT_NEAR(BodyHeight(fairy), kLow, 0.01f);
}

TEST_F(ToothFairyTest, HerEyesShutForAMomentEveryFiveToTenSecondsAndABlinkCutShortEndsOpen) {
    Unit& fairy = Place(kFairy, {0, 1, 0});
    RunFrames(1);
    EXPECT_FALSE(EyesShut(fairy));
    float waited = 0;
    // The limit of 11 seconds ends the loop if she never blinks, and the range check below then
    // fails, since 11 is more than 10.1.
    while (!EyesShut(fairy) && waited < 11) {
        RunFrames(1);
        waited += 1.0f / 60;
    }
    EXPECT_THAT(waited, testing::AllOf(testing::Ge(4.9f), testing::Le(10.1f)));
    // A quarter of a second outlasts the blink but is far shorter than the next wait of at least
    // five seconds, so a second blink cannot be mistaken for the first.
    RunSeconds(0.25f);
    EXPECT_FALSE(EyesShut(fairy)) << "open again after a fifth of a second";

    // Ends the wait at once, so that the blink can be cut short without running up to ten seconds.
    fairy.GetComponent<ToothFaeryBlink>()->time = 0;
    RunFrames(2);
    ASSERT_TRUE(EyesShut(fairy));
    // No frame runs between these calls and the check, so switching her off and on must itself
    // open the eyes.
    fairy.Entity().SetActive(false);
    fairy.Entity().SetActive(true);
    EXPECT_FALSE(EyesShut(fairy));
    EXPECT_TRUE(fairy.GetComponent<ToothFaeryBlink>()->isBlink) << "and she goes on blinking";
}

TEST_F(ToothFairyTest, HerDoorTakesATouchOnlyAtNightAlsoWhenTheRoomsSunAndMoonComeAfterIt) {
    struct Visit {
        bool night;
        bool sunFirst;
    };
    for (const Visit& visit : {Visit{true, false}, Visit{false, false}, Visit{true, true}, Visit{false, true}}) {
        SCOPED_TRACE(testing::Message() << "night " << visit.night << ", sun first " << visit.sunFirst);
        GlobalLight::Inst().isSun = !visit.night;
        // The map's sun, put away while a room is shown, is the last one made until the room's own wakes.
        SunMoonComponent& mapSun = MakeSunMoon(false);
        // Null means that the room's sun is still to come, and the door is then made first.
        SunMoonComponent* roomSun = visit.sunFirst ? &MakeSunMoon(true) : nullptr;
        Collider2D& door = MakeDoor();
        if (!roomSun) {
            EXPECT_TRUE(door.IsEnabled()) << "as the template left it, until a sun or moon wakes";
            roomSun = &MakeSunMoon(true);
        }
        EXPECT_EQ(door.IsEnabled(), visit.night);

        // The first tap turns the night to day or the day to night and the second turns it back,
        // so each visit sees the door change both ways.
        roomSun->OnUp(roomSun->Entity());
        EXPECT_EQ(door.IsEnabled(), !visit.night) << "a tap on the sun or moon";
        roomSun->OnUp(roomSun->Entity());
        EXPECT_EQ(door.IsEnabled(), visit.night);

        // Everything made for this visit goes, so that no door or sun is left over for the next
        // one.
        DestroyNow(door.Entity().Parent());
        DestroyNow(roomSun->Entity());
        DestroyNow(mapSun.Entity());
    }
}

}  // namespace
}  // namespace rt
