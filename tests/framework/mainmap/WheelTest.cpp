#include "framework/mainmap/MapTest.h"
#include "framework/mainmap/UpdateMainSceneComponent.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A finger on the middle of the screen, level with the camera, is this far from the hub.
constexpr float kMiddleHeight = 375;

class WheelTest : public MapTest {
protected:
    /// Lets the snap and any load that a slot change began run out.
    void Settle() { RunSeconds(WorldRotationComponent::kSnapSeconds + 0.5f); }

    int LiveUnits() const { return static_cast<int>(units->GetAll().size()); }
};

TEST_F(WheelTest, TheWheelFollowsTheFingerAndKeepsThreeSectionsRoundTheMiddle) {
    ShowWheel();
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(0, 0), Pair(1, 315), Pair(4, 45)));

    // Sweeping some 15 degrees round the hub turns the wheel twice as far: past half a slot.
    input::feed::FingerDown(0, {1000, kMiddleHeight});
    RunFrames();
    for (const float x : {800, 600, 400}) {
        input::feed::FingerMove(0, {x, kMiddleHeight});
        RunFrames();
    }
    EXPECT_NEAR(WheelAngle(), 29.7f, 0.1f);
    EXPECT_EQ(Wheel().GetComponent<WorldRotationComponent>()->curIndex, 1);
    EXPECT_EQ(prefs::GetInt(kMainSceneIndexKey), 1);
    input::feed::FingerUp(0);
    const Ref<Object> tree = units->GetUnitByAsset(kTree)->Entity();
    RunSeconds(WobbleComponent::kStepSeconds);
    EXPECT_LT(tree->LocalScale().y, 0.9f) << "letting go wobbles the trees";

    Settle();
    EXPECT_NEAR(WheelAngle(), 45, 0.01f) << "and snaps to the slot";
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(0, 0), Pair(1, 315), Pair(2, 270)));
    EXPECT_EQ(LiveUnits(), 3 * kRowsPerSection + 3);
    EXPECT_EQ(Holders(), 3 * 2);
}

TEST_F(WheelTest, AFlickPastTwoSlotsInOneFrameMovesTheSectionsTwice) {
    ShowWheel();
    // From one edge of the screen to the other, low down, in a single frame: some 75 degrees.
    Swipe({1330, 30}, {4, 30}, 1);
    Settle();
    EXPECT_NEAR(WheelAngle(), 90, 0.01f);
    EXPECT_EQ(prefs::GetInt(kMainSceneIndexKey), 2);
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(1, 315), Pair(2, 270), Pair(3, 225)));
    EXPECT_EQ(LiveUnits(), 3 * kRowsPerSection + 3);
}

TEST_F(WheelTest, HoweverFastTheWheelIsTurnedEachSectionIsThereOnceAndNothingIsLeftBehind) {
    ShowWheel();
    // A section takes several frames to build, as a real one of seventy rows does.
    engine->Settings().loadingPausesPerFrame = 2;
    // Back and forth over a slot's edge in every frame: loads and unloads overlap.
    input::feed::FingerDown(0, {700, kMiddleHeight});
    RunFrames();
    for (int i = 0; i < 12; ++i) {
        input::feed::FingerMove(0, {i % 2 == 0 ? 200.0f : 700.0f, kMiddleHeight});
        RunFrames();
    }
    input::feed::FingerUp(0);
    Settle();
    RunFrames();
    EXPECT_NEAR(WheelAngle(), 0, 0.01f);
    EXPECT_EQ(prefs::GetInt(kMainSceneIndexKey), 0);
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(0, 0), Pair(1, 315), Pair(4, 45)));
    EXPECT_EQ(LiveUnits(), 3 * kRowsPerSection + 3);
    EXPECT_EQ(Holders(), 3 * 2);
}

TEST_F(WheelTest, FlicksRoundTheWheelAndBackWhileSectionsLoadLeaveTheThreeSectionsRoundTheMiddle) {
    ShowWheel();
    // One row a frame for all loads together: every flick begins before the loads of the last one are done.
    engine->Settings().loadingPausesPerFrame = 1;
    // Each flick turns the wheel by one or two slots in a frame: more than once round, then some of the way back.
    for (int flick = 0; flick < 7; ++flick) Swipe({1330, 30}, {4, 30}, 1);
    for (int flick = 0; flick < 3; ++flick) Swipe({4, 30}, {1330, 30}, 1);
    Settle();
    RunUntil([&] { return LiveUnits() == 3 * kRowsPerSection + 3; });
    RunFrames(30);

    const int centre = prefs::GetInt(kMainSceneIndexKey);
    EXPECT_NE(centre, 0) << "the wheel went somewhere";
    // Where each section stands as the player sees it: in the middle, or a slot to either side.
    std::map<int, int> inView;
    for (const auto& [index, angle] : SectionsOnWheel()) {
        inView[static_cast<int>(std::lround(Wrap(WheelAngle() + static_cast<float>(angle), 360))) % 360] = index;
    }
    EXPECT_THAT(inView, ElementsAre(Pair(0, centre), Pair(45, (centre + kSections - 1) % kSections),
                                    Pair(315, (centre + 1) % kSections)));
    EXPECT_EQ(LiveUnits(), 3 * kRowsPerSection + 3);
    EXPECT_EQ(Holders(), 3 * 2);
    EXPECT_EQ(Wheel().ChildCount(), 3 + 3 * 2) << "nothing else is left on the wheel";
}

TEST_F(WheelTest, WithThreeSectionsTheOneLeftBehindIsOnlyTurnedToTheOtherSide) {
    // Two sections fewer: the same three stay for good.
    map->dict.erase("103");
    map->dict.erase("104");
    prefs::SetInt(kMainSceneIndexKey, 0);
    Await(map->LoadAsync(2, 45));
    Await(map->LoadAsync(0, 0));
    Await(map->LoadAsync(1, -45));
    map->Show();
    Object& cloudHolder = *units->GetUnitByAsset(kCloud)->Entity().Parent();
    const float cloudBefore = cloudHolder.LocalEulerAngles().z;

    Swipe({1000, kMiddleHeight}, {400, kMiddleHeight});
    Settle();
    EXPECT_THAT(SectionsOnWheel(), ElementsAre(Pair(0, 0), Pair(1, 315), Pair(2, 270)));
    EXPECT_EQ(CountLogged(log::Level::kDebug, "卸载："), 0);
    EXPECT_EQ(LiveUnits(), 3 * kRowsPerSection + 3);
    EXPECT_NEAR(Wrap(cloudHolder.LocalEulerAngles().z - cloudBefore, 360), 225, 2)
        << "section 2's cloud went with it, from 45 round to 270";
}

TEST_F(WheelTest, AMapOfOneSectionDoesNotFollowTheFingerButStillWobblesAndSnaps) {
    Init::Inst->gameConfigData = "1";
    Await(map->LoadAsync(0, 0));
    map->Show();
    Swipe({1000, kMiddleHeight}, {400, kMiddleHeight});
    EXPECT_NEAR(WheelAngle(), 0, 0.01f);
    EXPECT_EQ(CountLogged(log::Level::kDebug, "加载>"), 2) << "nothing more was loaded";
    RunSeconds(WobbleComponent::kStepSeconds);
    EXPECT_LT(units->GetUnitByAsset(kTree)->LocalScale().y, 0.9f) << "letting go wobbles the trees all the same";

    WorldRotationComponent& wheel = *Wheel().GetComponent<WorldRotationComponent>();
    for (const auto& [released, snapped] : {std::pair{20.0f, 0.0f}, {25.0f, 45.0f}, {340.0f, 360.0f}}) {
        wheel.Rotation({0, 0, released});
        Swipe({700, kMiddleHeight}, {700, kMiddleHeight}, 0);
        EXPECT_NEAR(Wrap(wheel.eulerAngle.z, 360), Wrap(snapped, 360), 0.01f) << released;
        Settle();
        EXPECT_NEAR(Wrap(WheelAngle() + 1, 360), Wrap(snapped + 1, 360), 0.01f) << released;
    }
}

TEST_F(WheelTest, IndicesWrapRoundTheSections) {
    EXPECT_EQ(UpdateMainSceneComponent::GetIndex(-1), kSections - 1);
    EXPECT_EQ(UpdateMainSceneComponent::GetIndex(kSections), 0);
    EXPECT_EQ(UpdateMainSceneComponent::GetIndex(2), 2);
}

}  // namespace
}  // namespace rt
