/*
 * Feeds drag points straight into the rigs of an adult and a monster and compares the angles of
 * their four limbs. A move adds to the swing in L_MaxMove and turns the limb pivots by the same
 * amount; resting points let it relax, and DragEnd straightens the limbs. The wobble afterwards
 * takes its elapsed time as an argument, so the tests step it themselves without running frames.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "interaction/characters/CharacterTest.h"

namespace rt {
namespace {

using namespace cast;

/// A character and a monster in the room, and the angles of their limbs.
class SwingTest : public CharacterTest {
protected:
    /// Anticlockwise degrees, from -180 to 180.
    static float Turned(Object& pivot) {
        // Brings an angle above 180 down by a full turn, so 355 reads as -5 and a swing to the
        // left compares as a negative number.
        const float z = pivot.LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    /// The turns of the left arm, the right arm, the left leg and the right leg.
    static std::vector<float> Limbs(Unit& unit, const std::array<const char*, 4>& pivots) {
        std::vector<float> turns;
        // Rounding to thousandths lets whole lists be compared for equality in spite of small
        // errors from the conversion of rotations.
        for (const char* pivot : pivots) turns.push_back(std::round(Turned(PartOf(unit, pivot)) * 1000) / 1000);
        return turns;
    }
    static std::vector<float> CharacterLimbs(Unit& unit) {
        return Limbs(unit, {"leftHandRoot", "rightHandRoot", "leftFootRoot", "rightFootRoot"});
    }
    static std::vector<float> MonsterLimbs(Unit& unit) {
        return Limbs(unit, {"leftHandControl", "rightHandControl", "leftFootControl", "rightFootControl"});
    }
    static std::vector<float> All(float turn) { return {turn, turn, turn, turn}; }

    // Both are set up anew for each test. Their order matters: player is looked up on character,
    // which must therefore be declared first.
    Unit& character = Place(kAdult);
    PlayerComponent& player = PlayerOf(character);
};

// One drag, given as the x of its successive points, with the swing expected at its end. A unit
// sideways is worth ten degrees.
struct SwingCase {
    const char* what;
    float before;  ///< The swing already there.
    std::vector<float> xs;
    float after;
};

TEST_F(SwingTest, EachStepSidewaysTipsTheLimbsUntilTheyAreTurnedThirtyDegrees) {
    RunFrames();
    const std::vector<SwingCase> cases = {
        {"a tenth of a unit counts", 0, {0, 0.1f}, 1},
        {"less does not", 0, {0, 0.09f}, 0},
        {"until the distance from the first point grows", 0, {0, 0.09f, 0.12f}, 1.2f},
        {"to the left", 0, {0, -0.3f}, -3},
        {"one step may go past thirty", 29.5f, {0, 1}, 39.5f},
        {"but none starts there", 30, {0, 1}, 30},
    };
    for (const SwingCase& swing : cases) {
        SCOPED_TRACE(swing.what);
        // The cases share one character, so points and rest count are cleared between them.
        // DragEnd also zeroes L_MaxMove, which is why the starting swing is written after it.
        player.DragEnd();
        player.NowPoint.clear();
        player.RestCount = 0;
        player.L_MaxMove = swing.before;
        for (const float x : swing.xs) player.MoveAction({x, 0, 0});
        EXPECT_FLOAT_EQ(player.L_MaxMove, swing.after);
        // Writing L_MaxMove does not turn a limb, so the pivots show just what was added: from
        // 29.5 to 39.5 they stand at 10.
        EXPECT_EQ(CharacterLimbs(character), All(std::round((swing.after - swing.before) * 1000) / 1000));
    }
}

TEST_F(SwingTest, AHundredPointsWithoutAStepAreForgotten) {
    RunFrames();
    // These 101 points fill the memory without making a step. Were the first still known, 0.15
    // would lie 0.1 from it and tip the limbs; instead it becomes the new start, and 0.35 is 0.2
    // further on, which gives 2.
    for (int i = 0; i <= 100; ++i) player.MoveAction({0.05f, 0, 0});
    player.MoveAction({0.15f, 0, 0});
    EXPECT_EQ(player.L_MaxMove, 0) << "the first points were forgotten";
    player.MoveAction({0.35f, 0, 0});
    EXPECT_FLOAT_EQ(player.L_MaxMove, 2);
}

TEST_F(SwingTest, TheLimbsRelaxADegreeAtATimeAndTheLastBitInOneStep) {
    RunFrames();
    for (const auto& [before, steps] :
         std::vector<std::pair<float, std::vector<float>>>{{-0.5f, {0}}, {2.5f, {1.5f, 0.5f, 0}}}) {
        SCOPED_TRACE(before);
        player.DragEnd();
        player.RestCount = 0;
        player.L_MaxMove = before;
        std::vector<float> seen;
        // Not every resting call relaxes the limbs, so just the changes are collected. The limit
        // of 40 ends the loop if the swing does not reach zero.
        for (int call = 0; call < 40 && player.L_MaxMove != 0; ++call) {
            const float was = player.L_MaxMove;
            player.MoveAction({0, 0, 0});
            if (player.L_MaxMove != was) seen.push_back(player.L_MaxMove);
        }
        EXPECT_EQ(seen, steps);
        // The limbs stood straight while the swing was said to be 2.5, so relaxing it to zero
        // turns them to -2.5.
        EXPECT_EQ(CharacterLimbs(character), All(-before));
    }
}

TEST_F(SwingTest, AfterADragTheLimbsWobbleOneWayAndBackAndEndStraight) {
    RunFrames();
    player.MoveAction({0, 0, 0});
    player.MoveAction({1, 0, 0});
    player.DragEnd();
    EXPECT_EQ(player.L_MaxMove, 0);
    EXPECT_EQ(CharacterLimbs(character), All(0));

    constexpr float kFrame = 1.0f / 60;
    float widest = 0;
    for (float elapsed = 0; elapsed < PlayerComponent::kWobbleSeconds; elapsed += kFrame) {
        player.DragEndWobble(elapsed);
        widest = std::max(widest, Turned(PartOf(character, "rightFootRoot")));
    }
    // A frame is worth one degree at this speed, so the sampled peak may miss 15 by about that
    // much.
    EXPECT_NEAR(widest, 15, 1.1f) << "sixty degrees a second for a quarter of a second";
    EXPECT_EQ(CharacterLimbs(character).at(0), CharacterLimbs(character).at(3)) << "arms and legs alike";
    player.DragEndWobble(PlayerComponent::kWobbleSeconds);
    EXPECT_EQ(CharacterLimbs(character), All(0));
    const Vec3 shoulder = PartOf(character, "leftHandRoot").Position();
    EXPECT_TRUE(Near(PartOf(character, "leftPalm").Position(), shoulder + Vec3(-0.45f, -0.25f, 0)));

    DestroyNow(character.GetComponent<HandComponent>());
    // Without its hands the wobble must log a single error and return.
    player.DragEndWobble(0.1f);
    EXPECT_EQ(CountLogged(log::Level::kError, "GetComponent<HandComponent>() == null"), 1);
}

TEST_F(SwingTest, AMonsterSwingsAllFourLimbsButWobblesOnlyItsRightOnes) {
    Unit& monster = Place(kMonster);
    MonsterComponent& rig = *monster.GetComponent<MonsterComponent>();
    ASSERT_TRUE(monster.GetComponent<MonsterHandComponent>());
    RunFrames();
    rig.MoveAction({0, 0, 0});
    rig.MoveAction({-0.5f, 0, 0});
    EXPECT_EQ(MonsterLimbs(monster), All(-5));

    rig.DragEnd();
    EXPECT_EQ(MonsterLimbs(monster), All(0));
    rig.DragEndWobble(0.1f);
    const std::vector<float> wobbled = MonsterLimbs(monster);
    // The order is left arm, right arm, left leg, right leg, so 0 and 2 are the left side, which
    // stays still.
    EXPECT_EQ(wobbled[0], 0);
    EXPECT_EQ(wobbled[2], 0);
    EXPECT_GT(wobbled[1], 0);
    EXPECT_EQ(wobbled[1], wobbled[3]);
    rig.DragEndWobble(MonsterComponent::kWobbleSeconds);
    EXPECT_EQ(MonsterLimbs(monster), All(0));
}

}  // namespace
}  // namespace rt
