/*
 * Lays units on a chute's surface and checks when and where two kinds of slide let them go,
 * looking at most rides shortly before and shortly after their expected end. The fixture builds
 * the slide inactive; each test attaches one ride behaviour, links it to the surface and the end
 * points, and then switches the slide on. From there Add on the surface starts a ride, passing
 * time moves it, and Remove breaks it off.
 */
#include <gmock/gmock.h>

#include "behaviours/props/ChildrenSlide.h"
#include "behaviours/props/HuaHuaTi.h"
#include "interaction/characters/CharacterTest.h"

namespace rt {
namespace {

using namespace cast;

/// A slide two units high whose foot is at the origin, and a chute surface for riders.
class SlidesTest : public CharacterTest {
protected:
    SlidesTest() {
        slide.SetActive(false);
        Object& chute = Object::Create("chute", slide);
        chute.AddComponent<BoxCollider2D>().SetSize({4, 4});
        platform = chute.AddComponent<PlatformComponent>();
        foot.SetPosition({2, 0, 0});
        top.SetPosition({0, 2, 0});
    }
    // Must stay declared before foot and top, which take it as their parent while the members are
    // initialised in this order.
    Object& slide = Object::Create("slide", GameObjectRoot::RootScene());
    Object& foot = Object::Create("foot", slide);
    Object& top = Object::Create("top", slide);
    Ref<PlatformComponent> platform;

    ChildrenSlide& PlaygroundSlide() {
        ChildrenSlide& ride = slide.AddComponent<ChildrenSlide>();
        ride.platform = platform;
        ride.pos = foot;
        ride.topPos = top;
        slide.SetActive(true);
        return ride;
    }
};

TEST_F(SlidesTest, TheBigSlideTakesItsTimeByHeightAndStandsAChildUpAtTheFoot) {
    PlaygroundSlide();
    // Height 1 is half of the top's 2, so this ride lasts 0.5 s: unfinished at 0.4 s, over at 0.6
    // s.
    Unit& child = Place(kChild, {0, 1, 0});
    PlayerOf(child).NowState = PlayerComponent::kSeated;
    platform->Add(child);
    RunSeconds(0.4f);
    EXPECT_LT(child.Position().x, 2) << "half-way up, it takes half the slide's second";
    EXPECT_EQ(PlayerOf(child).NowState, PlayerComponent::kSeated) << "still riding";
    RunSeconds(0.2f);
    EXPECT_EQ(Vec2(child.Position()), Vec2(2, 0));
    EXPECT_EQ(PlayerOf(child).NowState, PlayerComponent::kStanding) << "stands up at the foot";

    Unit& cup = Place(kCup, {0, 2, 0});
    platform->Add(cup);
    RunSeconds(0.9f);
    EXPECT_LT(cup.Position().x, 2) << "from the top it takes the whole second";
    RunSeconds(0.2f);
    EXPECT_EQ(Vec2(cup.Position()), Vec2(2, 0));
}

TEST_F(SlidesTest, TakenOffTheBigSlideMidwayARiderStopsThereAndIsNotStoodUpWhileAnotherStillIs) {
    PlaygroundSlide();
    Unit& child = Place(kChild, {0, 2, 0});
    PlayerOf(child).NowState = PlayerComponent::kSeated;
    platform->Add(child);
    RunSeconds(0.3f);
    platform->Remove(child);
    const Vec3 left = child.Position();
    // The ride had 0.7 s to go, so a whole second more would have brought the child to the foot
    // had it still been running.
    RunSeconds(1);
    EXPECT_EQ(child.Position(), left);
    EXPECT_EQ(PlayerOf(child).NowState, PlayerComponent::kSeated);

    // Another child taken off does not keep the one still riding from standing up at the foot.
    Unit& rider = Place(kAdult, {0, 2, 0});
    PlayerOf(rider).NowState = PlayerComponent::kSeated;
    platform->Add(child);
    platform->Add(rider);
    RunSeconds(0.2f);
    platform->Remove(child);
    RunSeconds(1);
    EXPECT_EQ(Vec2(rider.Position()), Vec2(2, 0));
    EXPECT_EQ(PlayerOf(rider).NowState, PlayerComponent::kStanding);
}

TEST_F(SlidesTest, TheLittleSlideCarriesAnythingToItsEndInHalfASecondUntilTakenOff) {
    HuaHuaTi& ride = slide.AddComponent<HuaHuaTi>();
    ride.platformComponent = platform;
    ride.goEndPos = foot;
    slide.SetActive(true);
    Unit& cup = Place(kCup, {0, 2, 0});
    // The same height that takes a second on the big slide takes half of one here: short of the
    // end at 0.4 s, there at 0.55 s.
    platform->Add(cup);
    RunSeconds(0.4f);
    EXPECT_LT(cup.Position().x, 2);
    RunSeconds(0.15f);
    EXPECT_EQ(Vec2(cup.Position()), Vec2(2, 0));

    Unit& apple = Place(kApple, {0, 2, 0});
    platform->Add(apple);
    RunSeconds(0.2f);
    platform->Remove(apple);
    const Vec3 left = apple.Position();
    RunSeconds(0.5f);
    EXPECT_EQ(apple.Position(), left);
}

}  // namespace
}  // namespace rt
