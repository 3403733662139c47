/*
 * Tilts both arms of a placed body by 20 degrees, drops the body and samples the arms while frames
 * run. The drop must straighten both arms at once, swing the ones that wobble, and leave them
 * straight again. Each body supplies its own arm keys.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "functions/helpers/ActionCase.h"
#include "functions/synthesis/SynthesisAction.h"
#include "interaction/characters/CharacterTest.h"

namespace rt {
namespace {

using namespace cast;

/// What a character or a monster does when it is let go.
struct Body {
    const char* what;
    std::int64_t id;
    const char* rightArm;
    const char* leftArm;
    bool bothArms;  ///< A monster wobbles its right arm only.
};
// GoogleTest finds this overload by argument-dependent lookup and prints the short name instead of
// the struct's bytes.
void PrintTo(const Body& body, std::ostream* out) { *out << body.what; }

class DropWobbleTest : public CharacterTest, public testing::WithParamInterface<Body> {
protected:
    DropWobbleTest() {
        Game::Scene().AddComponent<ActionCase>();
        action = Game::Scene().AddComponent<SynthesisAction>();
    }
    // Maps angles above 180 to negative ones, so 350 reads as -10 and a swing to the other side
    // cannot pass for the widest turn.
    static float Turned(Object& pivot) {
        const float z = pivot.LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    Ref<SynthesisAction> action;
};

TEST_P(DropWobbleTest, ItsLimbsComeStraightThenWobbleForHalfASecondAndEndStraight) {
    const Body& body = GetParam();
    Unit& unit = Place(body.id);
    RunFrames();
    Object &right = PartOf(unit, body.rightArm), &left = PartOf(unit, body.leftArm);
    right.SetLocalEulerAngles({0, 0, 20});
    left.SetLocalEulerAngles({0, 0, 20});

    EXPECT_FALSE(action->OnExecute(unit, InputState::kDragEnd)) << "and it is laid down as usual";
    EXPECT_EQ(Turned(left), 0);
    EXPECT_EQ(Turned(right), 0);
    float widest = 0;
    for (int frame = 0; frame < 15; ++frame) {
        RunFrames();
        widest = std::max(widest, Turned(right));
    }
    EXPECT_GT(widest, 10) << "out by about fifteen degrees";
    // The left arm is read just here, after the fifteenth frame, while the right arm's peak is
    // gathered over all of them.
    EXPECT_EQ(Turned(left) > 10, body.bothArms);
    RunSeconds(0.5f);
    EXPECT_NEAR(Turned(right), 0, 1e-3f);
    EXPECT_NEAR(Turned(left), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, DropWobbleTest,
                         testing::Values(Body{"Character", kAdult, "rightHandRoot", "leftHandRoot", true},
                                         Body{"Monster", kMonster, "rightHandControl", "leftHandControl", false}));

}  // namespace
}  // namespace rt
