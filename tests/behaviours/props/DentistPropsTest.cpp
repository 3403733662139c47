/*
 * Checks a dentist's chair and a big toothbrush, each built by hand in its own fixture and
 * switched on once its fields are set. The chair tests press the seat's buttons and put characters
 * on its surface, then read the seat's height, the lamp's collider and which tools answer a tap.
 * The brush tests send drag updates frame by frame and read the bubbles, the clean picture and the
 * height of the tooth. Brushing time is kept between drags, so the order and length of the strokes
 * matter.
 */
#include <gmock/gmock.h>

#include "behaviours/props/BigToothBrush.h"
#include "behaviours/props/DentalChair.h"
#include "behaviours/touch/BoOnceAnimationRelation.h"
#include "behaviours/touch/BoOnceMove.h"
#include "behaviours/touch/BoSwichSprite.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/units/Item.h"
#include "functions/FunctionTest.h"
#include "interaction/characters/CharacterTest.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/ObjectStateComponent.h"

namespace rt {
namespace {

// The ends decide whether a press still counts; they do not clamp the seat. A step begun inside
// the range runs its full length, so the seat can rest up to nearly one step beyond either end.
constexpr float kMinY = 0, kMaxY = 1, kStep = 0.5f;

/// A dentist's chair in the room: a seat that moves, its two buttons, the part that takes a touch while someone sits,
/// and six tools, the first two for grown-ups, the next two for children, the last two for monsters.
class DentistPropsTest : public CharacterTest {
protected:
    DentistPropsTest() {
        chairObject = Object::Create("chair", GameObjectRoot::RootScene());
        chairObject->SetActive(false);
        seat = Object::Create("seat", chairObject);
        seat->AddComponent<BoxCollider2D>().SetSize({2, 1});
        surface = seat->AddComponent<PlatformComponent>();
        up = Object::Create("up", chairObject);
        down = Object::Create("down", chairObject);
        lamp = Object::Create("lamp", chairObject);
        lampArea = lamp->AddComponent<BoxCollider2D>();
        for (int i = 0; i < 6; ++i) {
            Object& tool = Object::Create("tool " + std::to_string(i), chairObject);
            tool.AddComponent<ObjectStateComponent>();
            // All six switchers sit on the chair object itself, and each points at its own tool.
            // The chair is given no list of them, so a tool is set apart by its number and its
            // place in the order of adding: keep that order, as the expected answers are listed by
            // it.
            BoSwichSprite& switcher = chairObject->AddComponent<BoSwichSprite>();
            switcher.sps = {NamedSprite("rest " + std::to_string(i)), NamedSprite("busy " + std::to_string(i))};
            switcher.sprTarget = tool.AddComponent<SpriteRenderer>();
            switcher.goTouch = tool;
            // Tools start out deaf to taps, which is why none answers before the first patient.
            switcher.CanTouch = false;
            tools.push_back(switcher);
        }
        DentalChair& dentalChair = chairObject->AddComponent<DentalChair>();
        dentalChair.minY = kMinY;
        dentalChair.maxY = kMaxY;
        dentalChair.stepMoveY = kStep;
        dentalChair.target = seat;
        dentalChair.goTouchUp = up;
        dentalChair.goTouchBottom = down;
        dentalChair.goTouchChange = lamp;
        dentalChair.platform = surface;
        chair = dentalChair;
        chairObject->SetActive(true);
    }

    /// Which tools step to their next picture at a tap; each is stepped back again.
    std::vector<bool> Answering() {
        std::vector<bool> answered;
        // A tool answers if the tap changes its picture index. With two pictures, a second tap
        // brings it from 1 back to 0, so this can be called again and again without one call
        // affecting the next.
        for (const Ref<BoSwichSprite>& tool : tools) {
            const int before = tool->idx;
            tool->goTouch->GetComponent<ObjectStateComponent>()->Up();
            answered.push_back(tool->idx != before);
            if (tool->idx != before) tool->goTouch->GetComponent<ObjectStateComponent>()->Up();
        }
        return answered;
    }

    // The fixture puts no MouseEvent on the buttons: the chair adds them while it is active, so
    // pressing a button of a chair that is put away would find none.
    void Press(const Ref<Object>& button) { button->GetComponent<MouseEvent>()->MouseUp(); }
    float SeatY() const { return seat->LocalPosition().y; }

    Ref<Object> chairObject, seat, up, down, lamp;
    Ref<BoxCollider2D> lampArea;
    Ref<PlatformComponent> surface;
    Ref<DentalChair> chair;
    std::vector<Ref<BoSwichSprite>> tools;
};

TEST_F(DentistPropsTest, TheSeatStepsFromWhereItIsAndStopsOnceItHasPassedItsEnd) {
    EXPECT_FLOAT_EQ(SeatY(), kMinY) << "it starts at the bottom";
    struct Case {
        const char* name;
        float from;
        bool raise;
        float to;
    };
    // Going up, 0.9 is still below 1, so a whole step of 0.5 is taken to 1.4; from there the
    // second press is refused. Going down, 0.1 leads to -0.4 in the same way.
    for (const Case& c : {Case{"up from just below the top", kMaxY - 0.1f, true, kMaxY + 0.4f},
                          Case{"down from just above the bottom", kMinY + 0.1f, false, kMinY - 0.4f}}) {
        SCOPED_TRACE(c.name);
        seat->SetLocalPosition({0, c.from, 0});
        const Ref<Object>& button = c.raise ? up : down;
        Press(button);
        // Long enough for a step to finish, while the 0.1 s used further down stops in the middle
        // of one.
        RunSeconds(0.3f);
        EXPECT_NEAR(SeatY(), c.to, 1e-4f);
        Press(button);
        RunSeconds(0.3f);
        EXPECT_NEAR(SeatY(), c.to, 1e-4f) << "past its end, the button does nothing";
    }

    // A press half-way through a step starts the next from there.
    seat->SetLocalPosition({0, kMinY, 0});
    Press(up);
    RunSeconds(0.1f);
    const float halfWay = SeatY();
    // These two bounds make sure that the second press really comes during the first step. From a
    // height of 0.2, say, the seat must end at 0.7: neither at 0.5, the first step's goal, nor at
    // 1, the sum of two whole steps.
    ASSERT_GT(halfWay, kMinY);
    ASSERT_LT(halfWay, kMinY + kStep);
    Press(up);
    RunSeconds(0.3f);
    EXPECT_NEAR(SeatY(), halfWay + kStep, 1e-4f);
}

TEST_F(DentistPropsTest, OnlyTheToolsForWhoeverSitsAnswerAndTheyKeepThatWhenTheSeatIsEmptied) {
    using A = std::vector<bool>;
    EXPECT_EQ(Answering(), A(6, false)) << "before anyone has sat down";

    struct Case {
        const char* who;
        std::int64_t id;
        A answering;
    };
    // The cases share one chair and run in this order. The last patient is a monster, and the
    // check after the loop relies on that.
    for (const Case& c : {Case{"a grown-up", cast::kAdult, {true, true, false, false, false, false}},
                          Case{"a child", cast::kChild, {false, false, true, true, false, false}},
                          Case{"a monster", cast::kMonster, {false, false, false, false, true, true}}}) {
        SCOPED_TRACE(c.who);
        Unit& patient = Place(c.id, seat->Position());
        // Placing a character at the seat's position does not seat it; adding it to the surface
        // does.
        surface->Add(patient);
        EXPECT_TRUE(lampArea->IsEnabled()) << "the lamp takes a touch while someone sits";
        EXPECT_EQ(Answering(), c.answering);

        // A cup put beside the patient changes nothing.
        Unit& cup = Place(cast::kCup, seat->Position());
        surface->Add(cup);
        EXPECT_TRUE(lampArea->IsEnabled());
        surface->Remove(cup);
        EXPECT_TRUE(lampArea->IsEnabled()) << "the patient still sits";
        manager->Remove(cup);

        // Picked up, the patient leaves the seat while still on it, as a drag does it.
        surface->Remove(patient);
        // Checked before the patient gets a new parent, so it is still a child of the seat here.
        // Whoever is leaving must not be counted as sitting.
        EXPECT_FALSE(lampArea->IsEnabled()) << "nobody sits";
        patient.Entity().SetParent(GameObjectRoot::RootScene());
        EXPECT_EQ(Answering(), c.answering) << "the tools still answer as for the last patient";
        manager->Remove(patient);
    }

    surface->Add(Place(cast::kCup, seat->Position()));
    EXPECT_FALSE(lampArea->IsEnabled()) << "a cup alone is nobody";
    // The cup neither switches the lamp on nor chooses a group of tools, so the monster's two go
    // on answering.
    EXPECT_EQ(Answering(), (A{false, false, false, false, true, true}));
}

TEST_F(DentistPropsTest, APutAwayChairLeavesNoRelaysOnItsButtonsAndGetsFreshOnesBack) {
    chairObject->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(up->GetComponent<MouseEvent>());
    EXPECT_FALSE(down->GetComponent<MouseEvent>());
    chairObject->SetActive(true);
    RunFrames(1);
    // Exactly one relay: one left over from before would stand beside the fresh one. The press
    // that follows shows that the new relay does move the seat.
    ASSERT_EQ(up->GetComponents<MouseEvent>().size(), 1u);
    Press(up);
    RunSeconds(0.3f);
    EXPECT_NEAR(SeatY(), kMinY + kStep, 1e-4f);
}

/// The tooth sculpture among the room's templates, and a big toothbrush whose head lies on its tooth: the bubbles last
/// long enough here to be counted.
class BigToothBrushTest : public CharacterTest {
protected:
    BigToothBrushTest() {
        // The sculpture is registered as a template under its asset id, so the room holds none
        // until a test places one. That lets the test brush with no sculpture about first.
        Object& sculpture = Scene::Current().NewTemplate("unit-4177");
        sculpture.AddComponent<Item>().assetId = BigToothBrush::kSculpture;
        sculpture.AddComponent<ItemStateComponent>();
        Object& tooth = Object::Create("tooth", sculpture);
        tooth.AddComponent<BoxCollider2D>().SetSize({1.6f, 1.8f});
        Object& clean = Object::Create("clean", tooth);
        clean.SetActive(false);
        sculpture.AddComponent<NamedReferences>().data.push_back({"sculpture", &tooth});
        // A cleaning shows in two places: the tooth is the target of the move, and its hidden
        // child is in the relation that gets switched on. The test reads the tooth's height and
        // that child's active flag.
        sculpture.AddComponent<BoOnceMove>().goTarget = tooth;
        sculpture.AddComponent<BoOnceAnimationRelation>().relation = {clean};
        UnitsAll::Inst->AllGame[BigToothBrush::kSculpture] = sculpture;

        brushObject = Object::Create("brush", GameObjectRoot::RootScene());
        brushObject->SetActive(false);
        Object& head = Object::Create("head", brushObject);
        head.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.5f});
        Object& touch = Object::Create("drag", brushObject);
        grip = touch.AddComponent<ObjectStateComponent>();
        Object& bubbles = Object::Create("bubbles", brushObject);
        // This hidden foam stays on the brush as the pattern; the bubbles that are counted appear
        // as children of the tooth.
        bubbles.SetActive(false);
        SkeletonAnimation& foam = bubbles.AddComponent<SkeletonAnimation>();
        foam.skeleton = fixture::LoadAsset<SkeletonData>(R"({"animations": [{"name": "animation", "seconds": 60}]})");
        BigToothBrush& brush = brushObject->AddComponent<BigToothBrush>();
        brush.colid = head.GetComponent<BoxCollider2D>();
        brush.goTouch = touch;
        brush.skeBubble = foam;
        brushObject->SetActive(true);
    }

    /// Drags the brush for that long, a frame at a time.
    void Scrub(float seconds) {
        // The time is summed from the frames' own lengths, so a stroke lasts at least the asked
        // time and may run over by part of a frame. Each frame gets its drag update first, as
        // brushing counts through those updates.
        for (float brushed = 0; brushed < seconds; brushed += time::Delta()) {
            grip->UpdateDrag();
            RunFrames(1);
        }
    }
    static int Bubbles(const Object& tooth) {
        int count = 0;
        // Looks at direct children alone; the clean picture has no skeleton and so is not counted.
        for (int i = 0; i < tooth.ChildCount(); ++i) count += tooth.Child(i).GetComponent<SkeletonAnimation>() ? 1 : 0;
        return count;
    }

    Ref<Object> brushObject;
    Ref<ObjectStateComponent> grip;
};

TEST_F(BigToothBrushTest, ThreeSecondsAndAHalfOfBrushingOverTwoDragsCleanTheToothOnceAndBlowThreeBubbles) {
    Scrub(1);  // With no sculpture in the room, the brush does nothing.

    Unit& sculpture = Place(BigToothBrush::kSculpture);
    Object& tooth = *sculpture.Entity().Find("tooth");
    // The head, 0.6 wide, now covers 4.7 to 5.3 across, while the tooth reaches 0.8 to either side
    // of its middle.
    brushObject->SetPosition({5, 0, 0});
    Scrub(1);
    EXPECT_EQ(Bubbles(tooth), 0) << "brushing beside it counts for nothing";

    brushObject->SetPosition({0, 0, 0});
    // Bubbles come once the brushing has passed 1, 2 and 3 seconds. This drag stops at about 2,
    // with the second bubble still due; the next one brings the sum to 3.5, which gives three
    // bubbles and the cleaning.
    Scrub(2);
    // Ending the drag must not clear the time brushed so far, or the 1.5 s that follow could not
    // finish the tooth.
    grip->DragEnd();
    EXPECT_EQ(Bubbles(tooth), 1) << "a bubble after each full second of brushing";
    EXPECT_FALSE(tooth.Find("clean")->IsActiveSelf());
    Scrub(1.5f);
    // Gives the tooth time to finish its move before its height is read.
    RunSeconds(0.3f);
    EXPECT_EQ(Bubbles(tooth), 3);
    EXPECT_TRUE(tooth.Find("clean")->IsActiveSelf());
    EXPECT_NEAR(tooth.LocalPosition().y, 1.41f, 1e-4f);

    // The count starts again: another half second does not move it again.
    tooth.SetLocalPosition(Vec3(0));
    // Had the sum stayed at 3.5 s, this stroke would set off the move again, and the tooth, just
    // put back to 0, would show it.
    Scrub(0.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(tooth.LocalPosition().y, 0);
}

}  // namespace
}  // namespace rt
