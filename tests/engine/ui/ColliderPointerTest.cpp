/*
 * Checks which pointer events a ColliderPointer reports for a box in the world, and in what order.
 * Listen subscribes to a relay's events and appends each as " name:event" to one log, except Over,
 * which is only counted. The Press, Slide and Lift helpers feed one finger's input at a world
 * point turned into screen pixels and then run frames, since events are expected only after a
 * frame. Heard returns the log and empties it, so each expectation covers just what happened since
 * the last call.
 */
#include "Elements.h"
#include "engine/input/Feed.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/ColliderPointer.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

namespace feed = input::feed;

/// A camera on the origin, and a box a unit wide at the origin that writes what it hears.
class ColliderPointerTest : public EngineTest {
protected:
    // The box reaches half a unit from its centre, so kOnBox stays inside even when moved by 0.1,
    // and kOffBox is well outside.
    static constexpr Vec2 kOnBox{0.2f, 0.1f}, kOffBox{3, 0};

    /// A box collider with a relay that writes "name:event" for each event but `Over`, which it counts.
    ColliderPointer& AddBox(std::string name, Vec3 position = Vec3(0), Ref<Object> parent = nullptr) {
        Object& object = Object::Create(std::move(name), parent);
        object.SetLocalPosition(position);
        object.AddComponent<BoxCollider2D>();
        return Listen(object);
    }

    // Calling this twice for one object gives it two relays, and each event is then logged twice.
    ColliderPointer& Listen(Object& object) {
        auto& relay = object.AddComponent<ColliderPointer>();
        const auto write = [this, &relay](Event<Object&>& event, std::string what) {
            // The text is captured by value because the subscription outlives both this call and
            // the helper lambda.
            event.Subscribe(relay, [this, what](Object& heard) { heard_ += " " + heard.Name() + ":" + what; });
        };
        write(relay.Enter, "enter");
        write(relay.Exit, "exit");
        write(relay.Down, "down");
        write(relay.Drag, "drag");
        write(relay.Up, "up");
        relay.Over.Subscribe(relay, [this](Object&) { ++overs; });
        return relay;
    }

    /// What was heard since the last call.
    std::string Heard() { return std::exchange(heard_, ""); }

    Vec2 OnScreen(Vec2 world) const { return camera.WorldToScreen(Vec3(world, 0)); }
    void Press(Vec2 world) {
        feed::FingerDown(0, OnScreen(world));
        RunFrames();
    }
    void Slide(Vec2 world) {
        feed::FingerMove(0, OnScreen(world));
        RunFrames();
    }
    void Lift() {
        feed::FingerUp(0);
        RunFrames();
    }

    Camera& camera = Object::Create("camera").AddComponent<Camera>();
    // Members are initialised in order, so AddBox runs here before overs and heard_ exist. It may
    // subscribe handlers that use them but must not touch them itself.
    ColliderPointer& box = AddBox("box");
    int overs = 0;

private:
    std::string heard_;
};

TEST_F(ColliderPointerTest, APressThatBeginsOnTheBoxFollowsTheFingerOffItToTheRelease) {
    Press(kOnBox);
    EXPECT_EQ(Heard(), " box:enter box:down");
    Slide(kOnBox + 0.1f);
    EXPECT_EQ(Heard(), " box:drag");
    Slide(kOffBox);
    EXPECT_EQ(Heard(), " box:exit box:drag");
    Lift();
    EXPECT_EQ(Heard(), " box:up");
    RunFrames(3);
    EXPECT_EQ(Heard(), "");
    // Over came once for the press and once for the slide that stayed on the box. The frames after
    // the finger left added none.
    EXPECT_EQ(overs, 2);

    // A press that began elsewhere is not the box's, even when the finger slides onto it.
    Press(kOffBox);
    Slide(kOnBox);
    Lift();
    EXPECT_EQ(Heard(), " box:enter");
}

TEST_F(ColliderPointerTest, AMouseHoversAndALiftedFingerLeaves) {
    feed::MouseMove(OnScreen(kOnBox));
    // Over is counted in the frame of the entry too, so two frames give one enter and two overs.
    RunFrames(2);
    EXPECT_EQ(Heard(), " box:enter");
    EXPECT_EQ(overs, 2);
    feed::MouseMove(OnScreen(kOffBox));
    RunFrames();
    EXPECT_EQ(Heard(), " box:exit");

    feed::SetTouchDevice(true);
    Press(kOnBox);
    Lift();
    // On a touch device a lifted finger no longer points anywhere, so the exit has to arrive by
    // this frame although the finger never moved off the box.
    RunFrames();
    EXPECT_EQ(Heard(), " box:enter box:down box:up box:exit");
}

TEST_F(ColliderPointerTest, TheNearestThenTheLastDrawnHearsAndEveryRelayOnItsObject) {
    ColliderPointer& later = AddBox("later");
    Listen(later.Entity());
    // This box is created last, but as a child of "box" it is drawn before "later", which is the
    // next object at the top. The drawing order decides, not the order of creation.
    AddBox("child", Vec3(0), box.Entity());
    Press(kOnBox);
    Lift();
    EXPECT_EQ(Heard(), " later:enter later:enter later:down later:down later:up later:up");

    AddBox("near", {0, 0, -1});
    Press(kOnBox);
    Lift();
    // Without a touch device the pointer still rests on "later" after the lift, so its two relays
    // report an exit before the nearer box is entered.
    EXPECT_EQ(Heard(), " later:exit later:exit near:enter near:down near:up");
}

TEST_F(ColliderPointerTest, ScreenElementsShieldItAndSwitchedOffPartsHearNothing) {
    Object& panel = AddPanel(AddCanvas(), Bounds::Around(OnScreen(kOnBox), {50, 50}));
    Press(kOnBox);
    Lift();
    EXPECT_EQ(Heard(), "") << "behind a screen element";
    panel.GetComponent<Image>()->raycastTarget = false;
    Press(kOnBox);
    Lift();
    EXPECT_EQ(Heard(), " box:enter box:down box:up") << "behind a screen element that lets the pointer through";
    panel.SetActive(false);

    // Tries a press with one part switched off and again with it back on. The pointer is first
    // moved off the box and the log emptied, as an exit left from the previous round would
    // otherwise be taken for this one's.
    const auto silent = [&](const char* why, auto switchOff, auto switchOn) {
        feed::MouseMove(OnScreen(kOffBox));
        RunFrames();
        Heard();
        switchOff();
        Press(kOnBox);
        Lift();
        EXPECT_EQ(Heard(), "") << why;
        switchOn();
        Press(kOnBox);
        Lift();
        EXPECT_EQ(Heard(), " box:enter box:down box:up") << why << ", on again";
    };
    silent(
        "the object inactive", [&] { box.Entity().SetActive(false); }, [&] { box.Entity().SetActive(true); });
    silent(
        "the collider disabled", [&] { box.GetComponent<BoxCollider2D>()->SetEnabled(false); },
        [&] { box.GetComponent<BoxCollider2D>()->SetEnabled(true); });
    silent(
        "the relay disabled", [&] { box.SetEnabled(false); }, [&] { box.SetEnabled(true); });

    // Switched off in the middle of a press, it hears nothing more of it.
    feed::MouseMove(OnScreen(kOffBox));
    RunFrames();
    Heard();
    Press(kOnBox);
    box.Entity().SetActive(false);
    Slide(kOffBox);
    Lift();
    // Switching the object on again must not bring a late up or exit. The finger is already off
    // the box, so no new enter is due either.
    box.Entity().SetActive(true);
    RunFrames();
    EXPECT_EQ(Heard(), " box:enter box:down");
}

}  // namespace
}  // namespace rt
