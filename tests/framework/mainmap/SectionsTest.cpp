/*
 * Loads and unloads single sections and checks what is left on the wheel, in the unit manager and
 * in the pools. Loading is slowed so that a build spans several frames, which lets a test call
 * UnLoad, Hide or a second LoadAsync in the middle of it. Such a test keeps the task, interferes,
 * awaits the task and only then counts. Other tests let time run to watch houses jump and squash.
 */
#include "framework/mainmap/MapTest.h"
#include "framework/rooms/JumpSceneComponent.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Long enough for a house to squash under the finger or spring back.
constexpr float kSquashSeconds = 0.3f;

class SectionsTest : public MapTest {
protected:
    SectionsTest() {
        // A section takes several frames to build, as a real one of seventy rows does.
        engine->Settings().loadingPausesPerFrame = 1;
    }

    int LiveUnits() const { return static_cast<int>(units->GetAll().size()); }
    // Stricter than LiveUnits, which counts whatever the manager holds, the sky and the sun
    // included once the map is shown. Here a unit must exist, hang somewhere under the wheel and
    // be active.
    int LiveUnitsOnTheWheel() const {
        return static_cast<int>(std::ranges::count_if(units->GetAll(), [](const Ref<Unit>& unit) {
            return unit && unit->Entity().IsWithin(Wheel()) && unit->Entity().IsActiveInHierarchy();
        }));
    }
};

TEST_F(SectionsTest, ASectionIsBuiltFromItsRowsTurnedToItsPlace) {
    Await(map->LoadAsync(3, -90));
    RunFrames();
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(3, 270)));
    EXPECT_EQ(LiveUnitsOnTheWheel(), kRowsPerSection);
    EXPECT_EQ(map->Count(), kSections);

    const Ref<Unit> home = units->GetUnitByAsset(kHome);
    EXPECT_EQ(home->Entity().Parent(), map->operator[](3));
    EXPECT_TRUE(Near(home->LocalPosition(), {-2, 22, 5})) << "placed as the row says, then turned with the section";
    // A turn by -90 takes (x, y) to (y, -x), so the row's (-2, 22) ends up at (22, 2). The cloud's
    // (0, 25) goes to (25, 0) in the same way, with a wider tolerance because it is already
    // drifting.
    EXPECT_TRUE(Near(home->Position(), {22, 2, 5}));
    EXPECT_EQ(home->GetComponent<JumpSceneComponent>()->scene, "home") << "a house opens its own room";

    const Ref<Unit> cloud = units->GetUnitByAsset(kCloud);
    Object& holder = *cloud->Entity().Parent();
    EXPECT_EQ(holder.Name(), std::to_string(kCloud));
    EXPECT_EQ(holder.Parent(), Ref(Wheel())) << "it drifts round the hub outside the section";
    EXPECT_TRUE(Near(cloud->Position(), {25, 0, 90}, 0.1f));
    EXPECT_TRUE(cloud->GetComponent<LeafComponent>()->runing);
    EXPECT_TRUE(units->GetUnitByAsset(kBird)->GetComponent<FlyComponent>()->playing);

    // Index 5 is one past the last section, and the error names its key, 100 + 5.
    EXPECT_THAT(FailureOf([&] { Await(map->LoadAsync(kSections, 0)); }), "加载场景失败：105");
}

TEST_F(SectionsTest, TheHousesOfASectionJumpOneAfterAnother) {
    Await(map->LoadAsync(0, 0));
    Object& home = units->GetUnitByAsset(kHome)->Entity();
    Object& shop = units->GetUnitByAsset(kShop)->Entity();
    // With H for half a jump, the checks fall at 0.5 H, 2.5 H and 4.5 H. Home jumps from 0 to 2 H
    // and shop from 2 H to 4 H, so each check lands in the middle of a squash, the last one in
    // home's second round.
    const float fullJump = 2 * JumpComponent::kHalfJumpSeconds;
    RunSeconds(JumpComponent::kHalfJumpSeconds / 2);
    EXPECT_LT(home.LocalScale().y, 0.95f);
    EXPECT_EQ(shop.LocalScale().y, 1);
    RunSeconds(fullJump);
    EXPECT_NEAR(home.LocalScale().y, 1, 0.01f);
    EXPECT_LT(shop.LocalScale().y, 0.95f);
    RunSeconds(fullJump);
    EXPECT_LT(home.LocalScale().y, 0.95f) << "and again, for ever";
    EXPECT_NEAR(shop.LocalScale().y, 1, 0.01f);
}

TEST_F(SectionsTest, ASectionAskedForTwiceIsBuiltOnce) {
    const Task<> first = map->LoadAsync(2, 0);
    RunFrames(2);
    const Task<> second = map->LoadAsync(2, 0);
    EXPECT_FALSE(second.IsDone()) << "it waits for the first";
    Await(second);
    EXPECT_TRUE(first.IsDone());
    Await(map->LoadAsync(2, 0));
    RunFrames();
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(2, 0)));
    EXPECT_EQ(LiveUnits(), kRowsPerSection);
    // The second and the third call each find the section there, one while it is being built and
    // one when it is finished, so the message appears twice.
    EXPECT_EQ(CountLogged(log::Level::kDebug, "场景 2 已存在"), 2);
}

TEST_F(SectionsTest, AnUnloadDuringItsLoadLeavesNothingBehind) {
    // Unloads before any frame has run, after one frame and well into the build. Each round has to
    // end empty, or the next would start with leftovers.
    for (const int framesIn : {0, 1, 4}) {
        const Task<> loading = map->LoadAsync(1, 45);
        RunFrames(framesIn);
        map->UnLoad(1);
        Await(loading);
        RunFrames();
        EXPECT_THAT(SectionsOnWheel(), IsEmpty()) << framesIn;
        EXPECT_EQ(LiveUnits(), 0) << framesIn;
        EXPECT_EQ(Holders(), 0) << framesIn;
        EXPECT_FALSE(map->operator[](1));
    }
    Await(map->LoadAsync(1, 45));
    EXPECT_EQ(LiveUnits(), kRowsPerSection) << "it can be loaded again";
}

TEST_F(SectionsTest, ASectionUnloadedAndAskedForAgainWhileItsPoolsAreMadeLeavesNoSpareBehind) {
    const Task<> first = map->LoadAsync(2, 0);
    RunFrames();
    map->UnLoad(2);
    Await(map->LoadAsync(2, 0));
    Await(first);
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(2, 0)));
    map->UnLoad(2);
    RunFrames();
    // The unload hands all seven units back, one for each template. If both overlapping loads had
    // made a spare, more than seven would hang here.
    EXPECT_EQ(GameObjectPool::HideParent().ChildCount(), kRowsPerSection) << "one spare for each template, and no more";
}

TEST_F(SectionsTest, UnloadingTakesEveryUnitAndHolderAwayAndStopsTheDecor) {
    Await(map->LoadAsync(0, 0));
    Await(map->LoadAsync(4, 45));
    // Both sections have a cloud with this id; the checks below count on getting the one of
    // section 0, which is about to be unloaded.
    const Ref<Unit> cloud = units->GetUnitByAsset(kCloud);
    map->UnLoad(0);
    RunFrames();
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(4, 45)));
    EXPECT_EQ(LiveUnits(), kRowsPerSection);
    EXPECT_EQ(Holders(), 2) << "those of section 4";
    EXPECT_FALSE(cloud->GetComponent<LeafComponent>()->runing);
    EXPECT_EQ(cloud->Entity().Parent(), Ref(GameObjectPool::HideParent())) << "back in its pool";
    EXPECT_EQ(CountLogged(log::Level::kDebug, "卸载：100"), 1);
    map->UnLoad(0);
    EXPECT_EQ(CountLogged(log::Level::kDebug, "卸载：100"), 1) << "a section that is not there is not unloaded";
}

TEST_F(SectionsTest, ShowingPutsUpTheSkyTheSunAndTheReturnButtonAndHidingTakesEverythingAway) {
    ShowWheel();
    EXPECT_TRUE(MainCameraComponent::Inst().Entity().IsActiveInHierarchy());
    EXPECT_TRUE(Wheel().GetComponent<WorldRotationComponent>());
    EXPECT_TRUE(Near(map->unitBack->Position(), FarBackComponent::kPlace));
    const Ref<SunMoonComponent> sun = map->unitSun->GetComponent<SunMoonComponent>();
    EXPECT_TRUE(Near(map->unitSun->Position(), MainSceneManager::kSunMoonPlace));
    EXPECT_EQ(sun->parent->Parent(), Ref(GameObjectPool::Parent())) << "outside the wheel, so it does not turn";
    EXPECT_TRUE(Near(sun->Pos(), {0, 0, 0}));
    EXPECT_TRUE(Near(map->unitReturn->Position(), MainSceneManager::kReturnButtonPlace));
    // Kept from before Hide, so that the reference can show afterwards that the object itself is
    // gone and not merely detached.
    const Ref<Object> holder = sun->parent;

    // A room is entered while a section is still being built.
    engine->Settings().loadingPausesPerFrame = 1;
    map->UnLoad(2);
    // ShowWheel put up sections 4, 0 and 1, so section 2 is built from the start here and is still
    // unfinished when Hide comes.
    const Task<> loading = map->LoadAsync(2, 0);
    RunFrames(3);
    map->Hide();
    // The load must still run to its end after Hide, and it must not put anything back on the
    // wheel.
    Await(loading);
    RunFrames();
    EXPECT_THAT(SectionsOnWheel(), IsEmpty());
    EXPECT_EQ(LiveUnits(), 0);
    EXPECT_EQ(Holders(), 0);
    EXPECT_FALSE(holder) << "the sun's holder went with it";
    EXPECT_FALSE(MainCameraComponent::Inst().Entity().IsActiveInHierarchy());
    EXPECT_FALSE(Wheel().GetComponent<WorldRotationComponent>());
    EXPECT_FALSE(Wheel().GetComponent<UpdateMainSceneComponent>());
}

TEST_F(SectionsTest, AHouseSquashesUnderTheFingerAndLetsGoWhenTheFingerSlidesOff) {
    Init::Inst->gameConfigData = "1";  // So that the wheel stays where it is.
    Await(map->LoadAsync(0, 0));
    map->Show();
    RunFrames();
    const Ref<Unit> home = units->GetUnitByAsset(kHome);
    JumpSceneComponent& door = *home->GetComponent<JumpSceneComponent>();
    // One unit above the foot is the centre of the house's "drag" collider.
    const Vec2 onHouse = OnScreen(home->Position() + Vec3(0, 1, 0));

    input::feed::FingerDown(0, onHouse);
    RunSeconds(kSquashSeconds);
    EXPECT_TRUE(door.isSelect);
    EXPECT_NEAR(home->LocalScale().x, 1.2f, 0.05f);
    // The view is 7.5 units high on 750 pixels, so 400 pixels are four units. That is well outside
    // the collider, which reaches 1 unit to the side, or 1.2 while squashed.
    input::feed::FingerMove(0, onHouse + Vec2(400, 0));
    RunFrames();
    input::feed::FingerUp(0);
    RunSeconds(kSquashSeconds);
    EXPECT_FALSE(door.isSelect) << "let go elsewhere, it opens nothing";
    EXPECT_NEAR(home->LocalScale().x, 1, 0.05f);
}

}  // namespace
}  // namespace rt
