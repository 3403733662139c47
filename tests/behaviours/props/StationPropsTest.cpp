/*
 * Checks that the fire props of one room answer to a single registry, so that a touch on one
 * lights or puts out its fellows, and that a photo wall flashes for the right stander. The fixture
 * enters the wall as a template that the last test places, while AddFire builds fire props
 * straight in the room's scene and lists them in `fires`. Tests call the touch methods on a prop's
 * touch area, then read flames and crackle back through Burns and Burning. The expected lists
 * follow the order in which the props were added.
 */
#include <gmock/gmock.h>

#include "behaviours/props/FireControlObject.h"
#include "behaviours/props/FireHydrantComponent.h"
#include "behaviours/props/PrisonPhotos.h"
#include "functions/FunctionTest.h"
#include "interaction/drag/DragTest.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {
namespace {

constexpr std::int64_t kPhotoWall = 2600;
constexpr const char* kBurning = "burn";

/// The station's props in the drag room: fire props that each carry flames, a crackle and a touch area, and a photo
/// wall whose floor strip is a surface.
class StationPropsTest : public DragTest {
protected:
    StationPropsTest() {
        Object& wall = MakeTemplate(kPhotoWall, 0, {2, 2});
        AddSurface(wall, "floor strip", {{-1, 0}, {1, 0.4f}});
        Object& flash = Object::Create("flash", wall);
        flash.AddComponent<SkeletonAnimation>().skeleton =
            fixture::LoadAsset<SkeletonData>(R"({"animations": [{"name": "animation", "seconds": 1}]})");
        PrisonPhotos& photos = wall.AddComponent<PrisonPhotos>();
        photos.ske = flash.GetComponent<SkeletonAnimation>();
        // The surface is looked up among the wall's children, so the floor strip has to be added
        // before this.
        photos.platformComponent = wall.GetComponentInChildren<PlatformComponent>();
        UnitsAll::Inst->AllGame[kPhotoWall] = wall;
    }

    /// A fire prop woken in the room; `types` is its touch-type list.
    FireControlObject& AddFire(std::vector<ObjectStateType> types = {}) {
        Object& prop = Object::Create("fire " + std::to_string(fires.size()), GameObjectRoot::RootScene());
        // The prop stays inactive until its fields are filled, so that it wakes with its flames,
        // touch area and touch types already in place.
        prop.SetActive(false);
        prop.AddComponent<AudioSource>().SetClip(fixture::Clip(1));
        Object& flames = Object::Create("flames", prop);
        flames.AddComponent<SkeletonAnimation>().skeleton =
            fixture::LoadAsset<SkeletonData>(R"({"animations": [{"name": "burn", "seconds": 0.5}]})");
        Object& area = Object::Create("touch", prop);
        area.AddComponent<ObjectStateComponent>();
        FireControlObject& fire = prop.AddComponent<FireControlObject>();
        fire.skeletonName = kBurning;
        fire.skeleton = flames.GetComponent<SkeletonAnimation>();
        fire.goTouchs = {area};
        fire.touchType = std::move(types);
        prop.SetActive(true);
        fires.push_back(fire);
        return fire;
    }

    static ObjectStateComponent& TouchOf(FireControlObject& fire) {
        return *fire.goTouchs.front()->GetComponent<ObjectStateComponent>();
    }
    /// A tap as the state machine gives it: `Up`, then `None`.
    static void Tap(FireControlObject& fire) {
        TouchOf(fire).Up();
        TouchOf(fire).None();
    }
    // Reads the state from whether the flames are shown, and on the way checks that the crackle
    // agrees and that shown flames loop the burning clip. These checks do not stop the test: a
    // mismatch is reported and the value is still returned.
    static bool Burns(const FireControlObject& fire) {
        const bool shown = fire.skeleton->Entity().IsActiveInHierarchy();
        const auto playing = fire.skeleton->Current(0);
        EXPECT_EQ(shown, fire.source->IsPlaying()) << fire.Entity().Name() << ": flames and crackle go together";
        if (shown) {
            EXPECT_TRUE(playing && playing->name == kBurning && playing->loop);
        }
        return shown;
    }
    // Gives one entry for each prop in `fires`, in that order. Each reference is followed, so a
    // test that destroys a prop must take it out of the list before it calls this.
    std::vector<bool> Burning() const {
        std::vector<bool> burning;
        for (const Ref<FireControlObject>& fire : fires) burning.push_back(Burns(*fire));
        return burning;
    }

    std::vector<Ref<FireControlObject>> fires;
};

TEST_F(StationPropsTest, ATouchOnAnyFirePropLightsOrPutsOutThemAll) {
    FireControlObject& first = AddFire();
    AddFire();
    FireControlObject& third = AddFire();
    EXPECT_THAT(Burning(), testing::ElementsAre(false, false, false)) << "they start out";
    ASSERT_EQ(first.fireHydrantComponent, third.fireHydrantComponent) << "one registry for the room";

    Tap(third);
    EXPECT_THAT(Burning(), testing::ElementsAre(true, true, true));
    EXPECT_TRUE(first.source->IsLooping());
    // The clip lasts half a second, so 1.2 seconds take it past two full rounds.
    RunSeconds(1.2f);
    EXPECT_THAT(Burning(), testing::ElementsAre(true, true, true)) << "the flames loop";

    // The last prop lit them and the first puts them out, so neither direction depends on which
    // member is touched.
    Tap(first);
    EXPECT_THAT(Burning(), testing::ElementsAre(false, false, false));
}

TEST_F(StationPropsTest, AFirePropListensOnlyToTheTouchesItsListNames) {
    FireControlObject& onDrop = AddFire({ObjectStateType::kDragEnd});
    TouchOf(onDrop).Up();
    EXPECT_FALSE(Burns(onDrop)) << "a tap is no drop";
    TouchOf(onDrop).DragEnd();
    EXPECT_TRUE(Burns(onDrop));
}

TEST_F(StationPropsTest, RemovingAFirePropLeavesTheOthersAsTheyWereUntilANewDrillForms) {
    AddFire();
    FireControlObject& second = AddFire();
    FireControlObject& third = AddFire();
    Tap(second);
    // The reference reads as false once its target is destroyed, which is how the end of the
    // registry is seen below.
    const Ref<FireHydrantComponent> drill = second.fireHydrantComponent;

    DestroyNow(fires.front()->Entity());
    fires.erase(fires.begin());
    EXPECT_FALSE(drill) << "the registry goes with the member";
    EXPECT_THAT(Burning(), testing::ElementsAre(true, true));
    Tap(third);
    EXPECT_THAT(Burning(), testing::ElementsAre(true, true)) << "touches change nothing now";

    FireControlObject& fresh = AddFire();
    ASSERT_TRUE(fresh.fireHydrantComponent);
    EXPECT_FALSE(fresh.fireHydrantComponent->isActive) << "a new drill starts out";
    // The two older props are already burning, so this tap cannot show whom the new drill drives.
    // The next one can: it puts out the new prop alone.
    Tap(fresh);
    EXPECT_THAT(Burning(), testing::ElementsAre(true, true, true));
    Tap(fresh);
    EXPECT_THAT(Burning(), testing::ElementsAre(true, true, false)) << "only the new member follows the new drill";
}

TEST_F(StationPropsTest, OnlyACharacterInThePrisonersOutfitIsPhotographedAtTheWall) {
    struct Case {
        std::int64_t unit;
        int outfit;
        bool photographed;
    };
    // The first case meets both conditions, and the other two each break one: a character in
    // another outfit, then a cup in the prisoner's outfit.
    for (const Case& c : {Case{fixture::kChild, PrisonPhotos::kPrisonerOutfit, true}, Case{fixture::kChild, 3, false},
                          Case{fixture::kCup, PrisonPhotos::kPrisonerOutfit, false}}) {
        SCOPED_TRACE(testing::Message() << c.unit << " in outfit " << c.outfit);
        Unit& wall = Place(kPhotoWall, {2, -2, 0});
        // The strip reaches from the wall's foot at -2 up to -1.6 and from x 1 to 3, so the point
        // (2, -1.8) lies on it.
        Unit& stander = Place(c.unit, {2, -1.8f, 0});
        // What the character wears is all that counts here, not how it came to wear it.
        stander.Entity().AddComponent<ReplacementClothingComponent>().dressIndex = c.outfit;
        const Ref<SkeletonAnimation> flash = wall.GetComponent<PrisonPhotos>()->ske;
        // The stander is put on the strip by hand, as its child and then in its list, so no drag
        // is needed.
        stander.Entity().SetParent(SurfaceOf(wall).Entity());
        SurfaceOf(wall).Add(stander);

        // With nothing on the track there is no photograph, and a clip that loops does not count
        // as one either.
        const auto shown = flash->Current(0);
        EXPECT_EQ(shown && shown->name == PrisonPhotos::kPhoto && !shown->loop, c.photographed);
        DestroyNow(wall.Entity());
        DestroyNow(stander.Entity());
    }
}

}  // namespace
}  // namespace rt
