/*
 * Checks how a press is resolved to one object among overlapping ones, and how the release finds
 * its way back to that object. Relays on the units append "label:event" to the shared list
 * `heard`, which `Heard` returns and empties. The touch helpers feed the finger and run a frame,
 * in which the picker reacts; the tests then compare the list and the picker's public state. Two
 * tests also call the picker's static functions directly, to look at the choice of candidates
 * without a press.
 */
#include <gmock/gmock.h>

#include <map>
#include <utility>
#include <vector>

#include "TouchTest.h"
#include "engine/core/Text.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {
namespace {

namespace feed = input::feed;

/// Units with relays that write what they hear into `heard`, as "label:Down".
class TouchEventTest : public TouchTest {
protected:
    // Adds a new relay at every call, so one object can carry several, each under its own label.
    MouseEvent& Listen(Object& object, const std::string& label) {
        MouseEvent& relay = object.AddComponent<MouseEvent>();
        // The label is copied into each handler, while `what` points to a string literal, so both
        // are still valid when the handler runs later.
        const auto note = [this, label](const char* what) {
            return MouseEvent::Handler(Ref<Instance>(room),
                                       [this, label, what](Object&) { heard.push_back(label + ':' + what); });
        };
        relay.onDownEvent = note("Down");
        relay.onExitEvent = note("Exit");
        relay.onUpEvent = note("Up");
        return relay;
    }

    /// A unit whose drag collider listens under `label`.
    Unit& AddListeningUnit(const std::string& label, Vec2 position, Ref<Object> parent = nullptr) {
        // `AddUnit` gives the unit a collider and a table but no relay; without the relay added
        // here a press would pass it by.
        Unit& unit = AddUnit(position, parent);
        Listen(Drag(unit), label);
        return unit;
    }

    static Object& Drag(Unit& unit) { return *unit.Entity().Find("drag"); }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

TEST_F(TouchEventTest, TheFrontMostCandidateIsTheOneLaterInTheHierarchy) {
    // room ─ a ─ drag ─ inner      b ─ drag (two colliders)      c ─ x ─ drag, y ─ drag
    Unit& a = AddUnit({0, 0});
    Object& inner = Object::Create("inner", Drag(a));
    inner.AddComponent<BoxCollider2D>();
    Unit& b = AddUnit({0, 0});
    const Ref<Collider2D> b1 = Drag(b).GetComponent<Collider2D>();
    const Ref<Collider2D> b2 = Drag(b).AddComponent<BoxCollider2D>();
    Object& c = Object::Create("c", room);
    Unit& cx = AddUnit({0, 0}, c);
    Unit& cy = AddUnit({0, 0}, c);
    const std::map<std::string, Ref<Collider2D>> colliders = {
        {"a", Drag(a).GetComponent<Collider2D>()},
        {"a.inner", inner.GetComponent<Collider2D>()},
        {"b1", b1},
        {"b2", b2},
        {"cx", Drag(cx).GetComponent<Collider2D>()},
        {"cy", Drag(cy).GetComponent<Collider2D>()},
    };

    // In {"cy", "b1", "cx"}, cy beats b1 and must then beat cx too. A comparison with the last one
    // looked at, b1, would let cx win.
    const struct {
        std::vector<std::string> listed;
        std::string front;
    } cases[] = {
        {{"a", "b1"}, "b1"},              // a later sibling, whichever comes first
        {{"b1", "a"}, "b1"},              //
        {{"a", "a.inner"}, "a.inner"},    // a child before its ancestor
        {{"a.inner", "a"}, "a.inner"},    //
        {{"b1", "b2"}, "b1"},             // two on one object: the first listed
        {{"b2", "b1"}, "b2"},             //
        {{"cy", "b1", "cx"}, "cy"},       // compared with the winner, not with the last one looked at
        {{"cx", "a", "cy"}, "cy"},        //
        {{"a.inner", "cx", "b2"}, "cx"},  //
    };
    // The list is built anew for each row because `GetCheck` empties the one it is given.
    for (const auto& [listed, front] : cases) {
        std::vector<Ref<Collider2D>> candidates;
        candidates.reserve(listed.size());
        for (const std::string& name : listed) candidates.push_back(colliders.at(name));
        EXPECT_EQ(TouchEvent::GetCheck(candidates), colliders.at(front)) << testing::PrintToString(listed);
        EXPECT_TRUE(candidates.empty());
    }
    std::vector<Ref<Collider2D>> none;
    // An empty list is allowed and gives an empty reference.
    EXPECT_FALSE(TouchEvent::GetCheck(none));
}

TEST_F(TouchEventTest, APressPicksTheLaterOfOverlappingUnitsWhicheverIsNearer) {
    // The two depths lie on either side of the earlier unit, which stands at 0, so each of the two
    // is the nearer one once.
    for (const float laterZ : {-1.0f, 1.0f}) {
        Unit& earlier = AddListeningUnit("earlier", {0, 0});
        Unit& later = AddListeningUnit("later", {0.5f, 0});
        later.Entity().SetPosition({0.5f, 0, laterZ});
        Listen(Drag(later), "second relay");

        // The boxes are one unit wide: the earlier spans -0.5 to 0.5 and the later 0 to 1, so 0.2
        // lies in both.
        Press({0.2f, 0});
        EXPECT_THAT(Heard(), testing::ElementsAre("later:Down", "second relay:Down")) << laterZ;
        EXPECT_TRUE(touch->IsTouching);
        EXPECT_EQ(touch->NowTouch, Ref(Drag(later)));
        EXPECT_EQ(touch->unit, Ref(later));
        // The z is 0 although the picked unit stands at -1 or 1, so this is the pointer's place
        // and not the unit's.
        EXPECT_TRUE(Near(touch->currentPos, {0.2f, 0, 0}));
        Lift();
        EXPECT_FALSE(touch->NowTouch);
        EXPECT_FALSE(touch->unit);
        // Units left over from this round would lie under the press of the next one.
        DestroyNow(earlier.Entity());
        DestroyNow(later.Entity());
        // Drops the two "Up" of the lift, which would otherwise head the next round's list.
        Heard();
    }
}

TEST_F(TouchEventTest, OnlyRelaysBelowAUnitAndItsTableAreTouchable) {
    // Made first, this unit loses to any later candidate that counts, so hearing it proves that
    // the others were passed over.
    Unit& behind = AddListeningUnit("behind", {0, 0});
    // In front of it, by the hierarchy: a unit without a relay, and a relay outside every unit.
    AddUnit({0, 0});
    // It has a collider, a table and a relay, so the missing unit is all that sets it apart.
    Object& loose = Object::Create("loose", room);
    loose.AddComponent<BoxCollider2D>();
    loose.AddComponent<NamedReferences>();
    Listen(loose, "loose");

    Press({0, 0});
    EXPECT_THAT(Heard(), testing::ElementsAre("behind:Down"));
    Lift();

    // With a unit excluded, what lies outside every unit stays.
    std::vector<Ref<Collider2D>> found = TouchEvent::CreateCheckList({0, 0, 0}, behind);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Ref(found[0]->Entity()), Ref(loose));

    // With no unit excluded, the loose relay is not listed either, unlike in the call above, so
    // the list is quite empty.
    DestroyNow(behind.GetComponent<NamedReferences>());
    EXPECT_TRUE(TouchEvent::CreateCheckList({0, 0, 0}, nullptr).empty()) << "a unit needs its table";
}

TEST_F(TouchEventTest, TheReleaseTellsThePressedObjectWhetherThePointerLeftIt) {
    AddListeningUnit("cup", {0, 0});
    // The cup's box reaches from -0.5 to 0.5: a release at 0.3 is still on it, one at 2 is not and
    // brings "Exit" before "Up".
    const struct {
        Vec2 from, to;
        std::vector<std::string> heard;
    } cases[] = {
        {{0, 0}, {0.3f, 0}, {"cup:Down", "cup:Up"}},
        {{0, 0}, {2, 0}, {"cup:Down", "cup:Exit", "cup:Up"}},
        {{3, 0}, {0, 0}, {}},  // on the empty floor nothing is picked, and nothing hears the release
    };
    for (const auto& [from, to, expected] : cases) {
        Press(from);
        // Holds for the press on the empty floor as well, so `IsTouching` alone does not mean that
        // an object was picked; `NowTouch` tells that.
        EXPECT_TRUE(touch->IsTouching);
        Slide(to);
        Lift();
        EXPECT_THAT(Heard(), testing::ElementsAreArray(expected)) << ToText(from) << " to " << ToText(to);
        EXPECT_FALSE(touch->IsTouching);
        EXPECT_TRUE(Near(touch->currentPos, {to, 0}));
    }
}

TEST_F(TouchEventTest, OnAPhoneTheFirstFingerPressesAndTheLastOneToLeaveReleases) {
    feed::SetTouchDevice(true);
    AddListeningUnit("cup", {0, 0});
    AddListeningUnit("plate", {3, 0});
    Press({0, 0}, 0);
    // This finger lands on the plate, which stays silent from here to the end, even though the
    // finger leaves from there.
    Press({3, 0}, 1);
    EXPECT_THAT(Heard(), testing::ElementsAre("cup:Down")) << "a second finger is not looked at";
    Lift(0);
    RunFrames();
    EXPECT_TRUE(heard.empty()) << "one finger is still down";
    EXPECT_TRUE(touch->IsTouching);
    Lift(1);
    EXPECT_TRUE(heard.empty()) << "a lifted finger still counts in its own frame";
    RunFrames();
    // The last finger was at 3, outside the cup's box, hence the "Exit".
    EXPECT_THAT(Heard(), testing::ElementsAre("cup:Exit", "cup:Up")) << "the release is where the last finger left";
    EXPECT_FALSE(touch->IsTouching);
}

TEST_F(TouchEventTest, WithoutACameraNoPressIsTakenAndAReleaseIsLostOrWaits) {
    AddListeningUnit("cup", {0, 0});
    // The mouse goes first, then the phone; the same steps are played for both, and only the fate
    // of the release differs.
    for (const bool phone : {false, true}) {
        feed::SetTouchDevice(phone);
        camera->SetEnabled(false);
        Press({0, 0});
        EXPECT_FALSE(touch->IsTouching);
        Lift();
        // A lifted finger still counts in its own frame, so on a phone it takes this further frame
        // for the release to show.
        RunFrames();

        camera->SetEnabled(true);
        Press({0, 0});
        // The camera goes after the press was taken, so that only the release happens without one.
        camera->SetEnabled(false);
        Lift();
        RunFrames();
        EXPECT_TRUE(touch->IsTouching) << "the release was not seen";
        camera->SetEnabled(true);
        RunFrames();
        // On a phone the release waited for the camera; with a mouse it was lost, and the press goes on.
        EXPECT_EQ(touch->IsTouching, !phone);
        const std::vector<std::string> expected =
            phone ? std::vector<std::string>{"cup:Down", "cup:Up"} : std::vector<std::string>{"cup:Down"};
        EXPECT_EQ(Heard(), expected);
        if (!phone) {
            // The old press is still going on, so this one fires no "Down".
            Press({0, 0});
            Lift();
            EXPECT_THAT(Heard(), testing::ElementsAre("cup:Up")) << "the next release ends the old press";
            RunFrames();
        }
    }
}

TEST_F(TouchEventTest, SwitchedOffItSeesNoTouch) {
    AddListeningUnit("cup", {0, 0});
    touch->SetEnabled(false);
    Press({0, 0});
    // The whole touch passes while the picker is off, so nothing of it is left to be noticed when
    // it comes back on.
    Lift();
    EXPECT_FALSE(touch->IsTouching);
    touch->SetEnabled(true);
    Press({0, 0});
    Lift();
    EXPECT_THAT(Heard(), testing::ElementsAre("cup:Down", "cup:Up"));
}

TEST_F(TouchEventTest, AHandedOverPressIsReleasedOnItsNewObject) {
    Unit& folded = AddListeningUnit("folded", {0, 0});
    Unit& hanging = AddListeningUnit("hanging", {5, 0});
    Press({0, 0});
    // The handover itself fires no event on either unit: the folded one never hears an "Up", and
    // the hanging one gets no "Down" from it.
    touch->HandToDrag(Drag(hanging));
    EXPECT_EQ(touch->unit, Ref(hanging));
    EXPECT_EQ(CountLogged(log::Level::kDebug, "~~"), 1);
    Lift();
    // The finger is still at 0 while the hanging unit is at 5, so the release counts as outside
    // its new object.
    EXPECT_THAT(Heard(), testing::ElementsAre("folded:Down", "hanging:Exit", "hanging:Up"));
    EXPECT_FALSE(touch->IsTouching);

    // A press taken over by nothing but a destroyed object ends quietly.
    Press({0, 0});
    // The pressed object disappears during the press, and the release must still clear the
    // picker's state.
    DestroyNow(folded.Entity());
    Lift();
    EXPECT_THAT(Heard(), testing::ElementsAre("folded:Down"));
    EXPECT_FALSE(touch->IsTouching);
    EXPECT_FALSE(touch->unit);
}

}  // namespace
}  // namespace rt
