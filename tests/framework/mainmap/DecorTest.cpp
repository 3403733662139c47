/*
 * Checks the small moving things of the map, each on objects made by hand and without a map: cars,
 * leaves, fliers, swings, houses and trees. The pattern is to set up a component, start it with
 * its Play method, run frames or seconds and compare the transform with the value worked out for
 * that time. Several tests then call Stop and run on, to show that nothing moves any more.
 */
#include <gmock/gmock.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/mainmap/CarComponent.h"
#include "framework/mainmap/Drifters.h"
#include "framework/mainmap/Motions.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

using DecorTest = EngineTest;

/// A car as the map's templates make one: a side view that can be mirrored, and a picture for either end.
struct TestCar {
    // The object is inactive while the car's road, views and pictures are filled in, so the
    // component does not start with empty fields.
    explicit TestCar(const std::string& road) {
        Object& root = Object::Create("car");
        root.SetActive(false);
        car = root.AddComponent<CarComponent>();
        car->line = road;
        car->skeCar = Object::Create("side", root).AddComponent<SkeletonAnimation>();
        car->sprCar = Object::Create("end", root).AddComponent<SpriteRenderer>();
        car->spUp = SolidSprite(kWhite);
        car->spBottom = SolidSprite(kBlack);
        root.SetActive(true);
    }

    /// "side", "mirrored", "up" or "bottom".
    std::string View() const {
        // The end picture decides first. Only when it is hidden does the side view count, and a
        // negative x scale means that it is mirrored.
        if (car->sprCar->Entity().IsActiveSelf()) return car->sprCar->sprite == car->spUp ? "up" : "bottom";
        return car->skeCar->Entity().LocalScale().x < 0 ? "mirrored" : "side";
    }

    Ref<CarComponent> car;
};

TEST_F(DecorTest, ACarShowsTheSideItDrivesOn) {
    TestCar car("1");
    // The limits are tested on both sides: "up" holds at 30 and 89 but not at 90, and "bottom"
    // holds at -150 but not at -151 or -90. The order also makes the car change between end and
    // side views.
    const struct {
        float degrees;
        const char* view;
    } steps[] = {{45, "up"}, {180, "mirrored"}, {-120, "bottom"}, {0, "side"},      {90, "mirrored"},
                 {30, "up"}, {89, "up"},        {-90, "side"},    {-150, "bottom"}, {-151, "mirrored"}};
    for (const auto& step : steps) {
        const float radians = step.degrees / kDegreesPerRadian;
        // The target is one unit from 1, 1 in the wanted direction, so the view has to come from
        // the difference of the points and not from the target alone.
        car.car->Face({1, 1, 0}, {1 + std::cos(radians), 1 + std::sin(radians), 0});
        EXPECT_EQ(car.View(), step.view) << step.degrees << " degrees";
    }
}

TEST_F(DecorTest, ACarDrivesItsRoadForEverAtItsSpeed) {
    TestCar car("8");
    const std::vector<Vec3> road = CarComponent::Road("8");
    ASSERT_EQ(road.size(), 11u);
    // An unknown road gives no points and does not throw.
    EXPECT_TRUE(CarComponent::Road("11").empty());
    car.car->PlayMove();
    EXPECT_TRUE(Near(car.car->Entity().LocalPosition(), road[0]));

    float lap = 0;
    // Lengths are taken in x and y only; z does not count towards the distance driven.
    for (std::size_t i = 1; i < road.size(); ++i) lap += glm::distance(Vec2(road[i - 1]), Vec2(road[i]));
    const float firstStep = glm::distance(Vec2(road[0]), Vec2(road[1]));
    // A car drives one unit per second, so a length can be used directly as a time.
    RunSeconds(firstStep);
    EXPECT_TRUE(Near(car.car->Entity().LocalPosition(), road[1], 0.05f));
    EXPECT_EQ(car.View(), "up") << "it drives up the map, away from the player";
    RunSeconds(lap / 2);
    EXPECT_EQ(car.View(), "bottom") << "and comes back down";
    // The three runs add up to one lap and half a second: the first step, half a lap, and half a
    // lap less the first step plus 0.5. The car is then at the start of its second lap.
    RunSeconds(lap / 2 - firstStep + 0.5f);
    EXPECT_EQ(car.View(), "up") << "round again";

    car.car->StopMove();
    const Vec3 stopped = car.car->Entity().LocalPosition();
    RunSeconds(1);
    EXPECT_TRUE(Near(car.car->Entity().LocalPosition(), stopped));
}

TEST_F(DecorTest, ALeafSinksToItsFirstTargetAndThenStaysBetweenItsHeights) {
    Object& holder = Object::Create("holder");
    Object& cloud = Object::Create("cloud", holder);
    cloud.SetLocalPosition({1, 23.9f, 90});
    LeafComponent& leaf = cloud.AddComponent<LeafComponent>();
    leaf.PlayLeaf();
    leaf.SetParent(holder, 10);
    RunFrames();
    // The first step is 0.001 down, and it is enough to turn the leaf towards a target between 24
    // and 26.
    EXPECT_NEAR(cloud.LocalPosition().y, 23.899f, 1e-4f) << "one step down";
    EXPECT_TRUE(leaf.isUp);
    EXPECT_GE(leaf.tartgetHeight, 24);
    EXPECT_LE(leaf.tartgetHeight, 26);

    float lowest = 99, highest = 0;
    for (int frame = 1; frame < 6000; ++frame) {
        RunFrames();
        // From 23.899 to 24 takes about 101 frames at 0.001 a frame, so after 200 the leaf is
        // within its range.
        if (frame < 200) continue;  // Still rising to 24.
        lowest = std::min(lowest, cloud.LocalPosition().y);
        highest = std::max(highest, cloud.LocalPosition().y);
    }
    // A leaf turns after it has reached its target, so it may pass it by up to one step.
    EXPECT_GE(lowest, 24 - LeafComponent::kRisePerFrame);
    EXPECT_LE(highest, 26 + LeafComponent::kRisePerFrame);
    EXPECT_GT(highest - lowest, 0.3f) << "it moves between its targets";
    // One frame before the loop and 5999 in it make 6000 steps of the holder's turn.
    EXPECT_NEAR(holder.LocalEulerAngles().z, 10 + 6000 * LeafComponent::kDegreesPerFrame, 0.01f);
    EXPECT_NEAR(cloud.LocalPosition().x, 1, 1e-6f);

    leaf.StopLeaf();
    const float stopped = cloud.LocalPosition().y;
    RunFrames(10);
    EXPECT_EQ(cloud.LocalPosition().y, stopped);
}

TEST_F(DecorTest, AFlierCirclesTheHubWhilePlaying) {
    Object& holder = Object::Create("holder");
    FlyComponent& bird = Object::Create("bird", holder).AddComponent<FlyComponent>();
    // One frame adds 0.1 degrees: 359.95 becomes 360.05, which reads as 0.05, and 100 more frames
    // make it 10.05.
    bird.SetParent(holder, 359.95f);
    bird.PlayFly();
    RunFrames();
    EXPECT_NEAR(holder.LocalEulerAngles().z, 0.05f, 1e-3f) << "round past 360";
    RunFrames(100);
    EXPECT_NEAR(holder.LocalEulerAngles().z, 10.05f, 1e-3f);
    bird.StopFly();
    RunFrames(100);
    EXPECT_NEAR(holder.LocalEulerAngles().z, 10.05f, 1e-3f);
}

TEST_F(DecorTest, ASwingGoesTenDegreesEitherWayOfItsRest) {
    AutoSwingComponent& seat = Object::Create("seat").AddComponent<AutoSwingComponent>();
    // With its rest at 30 the seat swings between 20 and 40. PlaySwing puts it at 20 at once,
    // before any frame has run.
    seat.SetRotation(FromEuler({0, 0, 30}));
    seat.PlaySwing();
    EXPECT_NEAR(seat.Entity().EulerAngles().z, 20, 0.01f);
    RunSeconds(AutoSwingComponent::kHalfSwingSeconds);
    EXPECT_NEAR(seat.Entity().EulerAngles().z, 40, 0.5f);
    RunSeconds(AutoSwingComponent::kHalfSwingSeconds);
    EXPECT_NEAR(seat.Entity().EulerAngles().z, 20, 0.5f);
    // Stopped in the middle of a swing, where a seat that was still moving would show it.
    RunSeconds(AutoSwingComponent::kHalfSwingSeconds / 2);
    seat.StopSwing();
    const float stopped = seat.Entity().EulerAngles().z;
    RunSeconds(1);
    EXPECT_EQ(seat.Entity().EulerAngles().z, stopped);
}

TEST_F(DecorTest, AHouseBouncesFromWhateverSizeItHasAndATreeWobblesOnce) {
    JumpComponent& house = Object::Create("house").AddComponent<JumpComponent>();
    // Starts at 2 and not at 1, to show that the squash is taken off the present height, that x
    // stays as it is, and that the bounce ends at the old size.
    house.Entity().SetLocalScale({2, 2, 1});
    house.PlayJump();
    RunSeconds(JumpComponent::kHalfJumpSeconds);
    EXPECT_TRUE(Near(house.Entity().LocalScale(), {2, 2 - JumpComponent::kSquash, 1}, 0.01f));
    RunSeconds(JumpComponent::kHalfJumpSeconds);
    EXPECT_TRUE(Near(house.Entity().LocalScale(), {2, 2, 1}, 0.01f));

    WobbleComponent& tree = Object::Create("tree").AddComponent<WobbleComponent>();
    // The tree goes wide and low, then narrow and tall, then back to 1, one step each. The last
    // wait is 0.1 longer so that the wobble is over.
    tree.PlayWobble(2);
    RunSeconds(WobbleComponent::kStepSeconds);
    EXPECT_TRUE(Near(tree.Entity().LocalScale(), {1.2f, 0.8f, 1}, 0.02f));
    RunSeconds(WobbleComponent::kStepSeconds);
    EXPECT_TRUE(Near(tree.Entity().LocalScale(), {0.8f, 1.2f, 1}, 0.02f));
    RunSeconds(WobbleComponent::kStepSeconds + 0.1f);
    EXPECT_TRUE(Near(tree.Entity().LocalScale(), {1, 1, 1}));
}

}  // namespace
}  // namespace rt
