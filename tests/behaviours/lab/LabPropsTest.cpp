/*
 * Checks two separate lab props. The globe's random source is replaced by a constant, so that each
 * draw's outcome follows from the current chance alone. The colour machine is wired by hand to a
 * touch picker that names a flask as held, and its tests move the flask, let time pass and read
 * the flags and colour that the fill leaves behind.
 */
#include <gmock/gmock.h>

#include "behaviours/lab/ChemicalAgent.h"
#include "behaviours/lab/Tellurion.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/Unit.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/ColorContainer.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class LabPropsTest : public EngineTest {};

TEST_F(LabPropsTest, TheGlobesChanceGrowsWithEveryMissAndFallsBackAfterASurprise) {
    Object& object = Object::Create("globe");
    Tellurion& globe = object.AddComponent<Tellurion>();
    // A draw just below 1 misses while the chance is below it.
    random::SetSource([] { return 0xfffffff0u; });
    // The rows are chained through the one globe: each miss adds 0.1, so 0.2 becomes 0.3, then
    // 0.4, then 0.5, and each row's start is the end of the row before. They cannot be reordered.
    struct Draw {
        float before;
        bool surprise;
        float after;
    };
    for (const Draw& draw : {Draw{0.2f, false, 0.3f}, Draw{0.3f, false, 0.4f}, Draw{0.4f, false, 0.5f}}) {
        EXPECT_NEAR(globe.probability, draw.before, 1e-5f);
        EXPECT_EQ(globe.Pass(), draw.surprise);
        EXPECT_NEAR(globe.probability, draw.after, 1e-5f);
    }
    // The high draw is still installed, so this success comes from the raised chance and not from
    // a luckier number.
    globe.probability = 1.0f;
    EXPECT_TRUE(globe.Pass()) << "from 1.0 on, every draw succeeds";
    EXPECT_FLOAT_EQ(globe.probability, Tellurion::kFirstChance);
    random::SetSource([] { return 0u; });
    EXPECT_TRUE(globe.Pass()) << "a low draw succeeds at the first chance";
}

/// The colour machine with its nook, and a flask that a finger holds: the touch picker names it as held.
class ColourMachineTest : public EngineTest {
protected:
    ColourMachineTest() {
        Object& machineObject = Object::Create("machine");
        // The machine stays inactive while its parts and fields are put together, and is switched
        // on as the last step, when the flask is already named as held.
        machineObject.SetActive(false);
        Object& nook = Object::Create("nook", machineObject);
        nook.AddComponent<BoxCollider2D>().SetSize({2, 2});
        Object& stream = Object::Create("stream", machineObject);
        stream.AddComponent<SpriteRenderer>();
        stream.AddComponent<Animator>();
        Object& touch = Object::Create("touch", machineObject);
        touch.AddComponent<ObjectStateComponent>();
        ChemicalAgent& agent = machineObject.AddComponent<ChemicalAgent>();
        agent.colli = nook.GetComponent<BoxCollider2D>();
        agent.animator = stream.GetComponent<Animator>();
        agent.rangeColors = {kRed};
        agent.goTouch = touch;
        machine = agent;

        Object& picker = Object::Create("picker");
        // The picker stays inactive and its fields are filled by hand, so the test alone decides
        // what counts as held.
        picker.SetActive(false);
        agent.touchEvent = picker.AddComponent<TouchEvent>();

        Object& flaskObject = Object::Create("flask");
        // Well outside the nook: that is 2 wide, while the grip, 0.5 wide, starts 10 away.
        flaskObject.SetPosition({10, 0, 0});
        flaskObject.AddComponent<Unit>();
        Object& liquid = Object::Create("liquid", flaskObject);
        flaskObject.AddComponent<ColorContainer>().SPRenderer = liquid.AddComponent<SpriteRenderer>();
        Object& grip = Object::Create("drag", flaskObject);
        grip.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
        flask = flaskObject.AddComponent<FunctionCompent>();
        agent.touchEvent->unit = flaskObject.GetComponent<Unit>();
        // The touched object is the grip, a child with its own collider, while unit names the
        // whole flask.
        agent.touchEvent->NowTouch = grip;
        machineObject.SetActive(true);
    }

    void HoldUnderTheSpout() { flask->Entity().SetPosition({0, 0, 0}); }
    void Tap() { machine->goTouch->GetComponent<ObjectStateComponent>()->Up(); }

    Ref<ChemicalAgent> machine;
    Ref<FunctionCompent> flask;
};

TEST_F(ColourMachineTest, AFlaskHeldUnderTheSpoutFillsOnceWithADrinkThatTints) {
    RunSeconds(1);
    EXPECT_FALSE(flask->IsFull) << "held elsewhere";

    HoldUnderTheSpout();
    RunFrames(2);
    EXPECT_TRUE(machine->isOpen);
    EXPECT_FALSE(flask->IsFull) << "the stream takes half a second";
    // A tap during the fill sets the stream running, but starts no second fill.
    machine->rangeColors = {kBlue};
    // With blue as the one colour left to choose, a tap that disturbed the running fill would show
    // in the flask, which must still come out red.
    Tap();
    // Together with the two frames above, this passes the half second that the stream takes.
    RunSeconds(0.6f);
    EXPECT_TRUE(flask->IsFull);
    EXPECT_TRUE(flask->drinkChangeColor);
    EXPECT_EQ(flask->GetWaterColor(), kRed) << "the colour the stream had when the fill began";
    EXPECT_FALSE(machine->isOpen);
    EXPECT_FALSE(machine->isAstrictTime) << "the fill ends the tapped stream too";

    // Still held there, a full flask is not filled again.
    RunSeconds(1);
    // The colour list still holds blue, so a second fill would also be seen as a change from red.
    EXPECT_FALSE(machine->isOpen);
    EXPECT_EQ(flask->GetWaterColor(), kRed);
}

}  // namespace
}  // namespace rt
