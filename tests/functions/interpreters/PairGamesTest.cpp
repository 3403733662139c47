/*
 * Checks that a stick held against a puck passes on twice its own drag speed.
 */
#include "PairTest.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {
namespace {

constexpr std::int64_t kStick = 2300, kPuck = 2301;

class PairGamesTest : public PairTest {
protected:
    PairGamesTest() {
        Template(kStick);
        Template(kPuck);
        Start({Row(kStick, "5086", "0", "0"), Row(kPuck, "4085", "0", "0")});
    }
};

TEST_F(PairGamesTest, AStickHitsThePuckOffAtTwiceItsSpeed) {
    Object& stick = PlaceWithCases(kStick).Entity();
    Object& puck = PlaceWithCases(kPuck).Entity();
    // The speed is set by hand, as nothing is really dragged. Doubling must keep both signs: {3,
    // -1} becomes {6, -2}.
    stick.GetComponent<ObjectDragRealComponent>()->speed = {3, -1};
    Hover(stick, puck);
    EXPECT_TRUE(Near(puck.GetComponent<ObjectDragRealComponent>()->speed, {6, -2}));
    EXPECT_EQ(CountLogged(log::Level::kError, "冰球杆"), 0) << "the stick's side says nothing";
}

}  // namespace
}  // namespace rt
