/*
 * Checks how a unit's touch state machine turns presses, moves, releases and direct calls into
 * events, and how setting up a unit gives it that machine. The fixture fills a catalogue of
 * templates, `Place` makes units from it through the unit manager, and `Listen` subscribes to the
 * machine's events, which gather in the shared string `heard` until `Heard` reads and empties it.
 * The tests feed a finger through the helpers of `TouchTest`, which run a frame after each step,
 * and compare the joined event names. A unit must be placed before it is listened to, because the
 * machine is looked up on the finished unit.
 */
#include <gmock/gmock.h>

#include <utility>

#include "TouchTest.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/ObjectStateRealComponent.h"

namespace rt {
namespace {

constexpr std::int64_t kCup = 1300;     ///< An ordinary item.
constexpr std::int64_t kLamp = 1301;    ///< Takes no touch.
constexpr std::int64_t kShelf = 1302;   ///< Has no "drag" part.
constexpr std::int64_t kRocker = 1303;  ///< Its template brings the state machine on its "drag" part.

constexpr Vec2 kCupPlace{1, 0.5f};

/// A catalogue of small templates and the unit manager, as start-up leaves them; units are made, set up and placed
/// as a room loader does. `Heard` tells which touch events a listened unit fired, in order.
class ObjectStateTest : public TouchTest {
protected:
    ObjectStateTest() { OpenCatalogue(); }

    void OpenCatalogue() {
        Object& group = Scene::Current().NewTemplate("All");
        NamedReferences& table = group.AddComponent<NamedReferences>();
        for (const std::int64_t id : {kCup, kLamp, kShelf, kRocker})
            table.data.push_back({std::to_string(id), &MakeTemplate(id)});
        Object& units = Scene::Current().NewTemplate("Units");
        units.AddComponent<NamedReferences>().data.push_back({"All", &group});
        Object& catalogue = Object::Create("catalogue");
        // `Units` is filled in while the object is inactive; the object becomes active only once
        // the field is set.
        catalogue.SetActive(false);
        catalogue.AddComponent<UnitsAll>().Units = units;
        catalogue.SetActive(true);
        Game::Scene().AddComponent<UnitManager>();
    }

    // The shelf still gets a child object named "drag"; what it lacks is the entry in the table of
    // parts. The last test relies on that difference, since it finds the child by name and then
    // counts its components.
    static Object& MakeTemplate(std::int64_t id) {
        Object& root = Scene::Current().NewTemplate("unit-" + std::to_string(id));
        root.AddComponent<Item>().assetId = id;
        root.AddComponent<ItemStateComponent>().isNotTouch = id == kLamp;
        NamedReferences& parts = root.AddComponent<NamedReferences>();
        Object& drag = Object::Create("drag", root);
        drag.AddComponent<BoxCollider2D>().SetSize({1, 1});
        if (id != kShelf) parts.data.push_back({"drag", &drag});
        // The machine is here before `Init` runs, so this template shows whether `Init` adds a
        // second one.
        if (id == kRocker) drag.AddComponent<ObjectStateComponent>();
        return root;
    }

    Unit& Place(std::int64_t id, Vec2 position = kCupPlace) {
        const Ref<Unit> unit = UnitManager::Inst->Create(id);
        unit->Init(true);
        unit->Entity().SetParent(GameObjectRoot::RootScene());
        unit->SetPosition({position, 0});
        return *unit;
    }

    // Needs a unit whose "drag" child already carries the machine. That holds for the cup and the
    // rocker once they are placed, but not for the lamp and the shelf.
    static ObjectStateComponent& Machine(Unit& unit) {
        return *unit.Entity().Find("drag")->GetComponent<ObjectStateComponent>();
    }
    static ObjectStateRealComponent& Companion(Unit& unit) { return *unit.GetComponent<ObjectStateRealComponent>(); }

    /// Writes the unit's events into `heard`, from now on.
    void Listen(Unit& unit) {
        ObjectStateComponent& machine = Machine(unit);
        // Pairs a pointer to each event member with the name to write down, so that one loop can
        // subscribe to them all.
        const std::pair<ObjectStateComponent::ObjectState ObjectStateComponent::*, std::string_view> events[] = {
            {&ObjectStateComponent::None, "None"},
            {&ObjectStateComponent::Down, "Down"},
            {&ObjectStateComponent::Up, "Up"},
            {&ObjectStateComponent::DragBegin, "DragBegin"},
            {&ObjectStateComponent::Drag, "Drag"},
            {&ObjectStateComponent::DragEnd, "DragEnd"},
            {&ObjectStateComponent::UpdateNone, "UpdateNone"},
            {&ObjectStateComponent::UpdateDrag, "UpdateDrag"},
        };
        // The handlers outlive this table. They keep their own copy of the name, which is a view
        // of a string literal and therefore stays valid.
        for (const auto& [event, eventName] : events) {
            (machine.*event).Subscribe(Ref<Instance>(room), [this, name = eventName] {
                if (!heard.empty()) heard += ' ';
                heard += name;
            });
        }
    }
    // Leaves `heard` empty, so each call covers just what was fired since the one before.
    std::string Heard() { return std::exchange(heard, {}); }

    // The offset is in screen pixels and counts from the cup's place, not from where the finger is
    // now, so offsets of successive calls do not add up. At 100 pixels to the unit, 5 pixels are
    // 0.05 in the world.
    void SlideByPixels(Vec2 pixels) {
        input::feed::FingerMove(0, ScreenOf(kCupPlace) + pixels);
        RunFrames();
    }

    std::string heard;
};

// A frame is 1/60 s, and the press's own frame counts.
constexpr int kFramesTo079 = 46;

TEST_F(ObjectStateTest, APressHeldStillIsATapBeforeItsTimeAndADragFromThen) {
    Unit& cup = Place(kCup);
    RunFrames();
    Listen(cup);
    Press(kCupPlace);
    EXPECT_EQ(Heard(), "Down");
    // With the frame that `Press` ran, this makes 47 frames, or about 0.783 s, just under the
    // limit of 0.8 s.
    RunFrames(kFramesTo079);
    EXPECT_EQ(Heard(), "") << "a pressed unit fires nothing in each frame";
    Lift();
    // All three come from the single frame that `Lift` runs: the release, the return to the
    // resting state and that state's own event of the frame.
    EXPECT_EQ(Heard(), "Up None UpdateNone");

    Press(kCupPlace);
    RunFrames(kFramesTo079);
    EXPECT_EQ(Heard(), "Down") << "not before 0.8 s";
    // Now 50 frames have passed since the press, about 0.833 s, so the limit lies within these
    // three.
    RunFrames(3);
    // Only the start is compared, as the number of `UpdateDrag` that follow depends on which of
    // the three frames passes the limit.
    EXPECT_THAT(Heard(), testing::StartsWith("DragBegin Drag UpdateDrag"));
    RunFrames(2);
    EXPECT_EQ(Heard(), "UpdateDrag UpdateDrag") << "`Drag` once, `UpdateDrag` in every frame";
    Lift();
    EXPECT_EQ(Heard(), "DragEnd None UpdateNone");
    // The place of the press is kept in screen pixels, not world units, and is still there after
    // the release.
    EXPECT_TRUE(Near(Machine(cup).mouseDownPos, {ScreenOf(kCupPlace), 0}));
}

TEST_F(ObjectStateTest, AMoveOfMoreThanAHundredthOfAPixelStartsADragAtOnce) {
    Unit& cup = Place(kCup);
    Press(kCupPlace);
    // Listening starts after the press, so "Down" is not in the list.
    Listen(cup);
    // 0.005 pixels is below the threshold of 0.01 and leaves the unit pressed. The next slide ends
    // one whole pixel away and starts the drag long before 0.8 s are over.
    SlideByPixels({0.005f, 0});
    EXPECT_EQ(Heard(), "");
    SlideByPixels({0, 1});
    EXPECT_EQ(Heard(), "DragBegin Drag UpdateDrag");
}

TEST_F(ObjectStateTest, EveryStateSetFiresItsEventAgain) {
    Unit& cup = Place(kCup);
    Listen(cup);
    ObjectStateComponent& machine = Machine(cup);
    // `SetNowstate` fires during the call, without a frame. Setting the same state twice fires
    // twice, so it does not compare with the state it had.
    machine.SetNowstate(InputState::kUp);
    machine.SetNowstate(InputState::kUp);
    machine.SetNowstate(static_cast<InputState>(9));
    EXPECT_EQ(Heard(), "Up Up") << "a state outside the six fires nothing";
    RunFrames();
    EXPECT_EQ(Heard(), "") << "nor anything in each frame";

    // The call itself fires only `DragBegin`; `Drag` and `UpdateDrag` follow with the machine's
    // step in the next frame.
    Companion(cup).SetDrag();
    EXPECT_EQ(Heard(), "DragBegin");
    RunFrames();
    EXPECT_EQ(Heard(), "Drag UpdateDrag");

    Companion(cup).Fall();
    RunFrames(2);
    EXPECT_EQ(Heard(), "DragEnd") << "after a fall the unit waits";
    EXPECT_EQ(CountLogged(log::Level::kError, "掉落"), 1);
    Press(Vec2(cup.Position()));  // Let go, the cup drops to wherever it lands.
    EXPECT_EQ(Heard(), "Down") << "and a press starts afresh";
    Companion(cup).SetNone();
    EXPECT_EQ(Heard(), "None");
    EXPECT_EQ(CountLogged(log::Level::kError, "初始"), 1);
}

TEST_F(ObjectStateTest, AReleaseJustAfterAHandedOverDragBeganIsADrop) {
    // The new unit is older than the one that it replaces, so its step of this frame has passed already.
    Unit& hanging = Place(kCup, {5, 0});
    Unit& folded = Place(kCup);
    // Runs in the middle of the frame in which the cup starts to be dragged. It puts the old unit
    // to rest, takes the new one through press and drag, and then gives it the running press, so
    // that the release will reach the new unit.
    Machine(folded).DragBegin.Subscribe(room, [&] {
        Companion(folded).SetNone();
        hanging.Entity().Find("drag")->GetComponent<MouseEvent>()->MouseDown();
        Companion(hanging).SetDrag();
        TouchEvent::Inst->HandToDrag(*hanging.Entity().Find("drag"));
    });
    Press(kCupPlace);
    Listen(hanging);
    SlideByPixels({0, 5});
    // "UpdateNone" is the hanging unit's own step earlier in this frame, and the other two come
    // from the handler. "Drag" is missing because no step has followed yet.
    EXPECT_EQ(Heard(), "UpdateNone Down DragBegin");
    Lift();
    // The release comes before the unit had a step as a dragged one, so "Drag" is never heard, yet
    // the drag still ends with `DragEnd` and not as a tap with `Up`.
    EXPECT_EQ(Heard(), "DragEnd None UpdateNone");
}

TEST_F(ObjectStateTest, OutsideTheGamesSceneOrAboveNoItemTheStateStaysPut) {
    // Each row breaks one condition and keeps the other: a foreign scene with an item, then the
    // game's own scene without one.
    const struct {
        const char* scene;
        bool withItem;
    } cases[] = {{"Editor", true}, {Init::kSceneName, false}};
    for (const auto& [scene, withItem] : cases) {
        OpenScene(scene);
        OpenCatalogue();
        Unit& unit = Place(kCup);
        // The item goes only after `Init`, so the unit has its machine and companion and just the
        // missing item can hold the state back.
        if (!withItem) DestroyNow(unit.GetComponent<Item>());
        Listen(unit);
        Press(kCupPlace);
        SlideByPixels({0, 5});
        Lift();
        Companion(unit).SetDrag();
        // One event for each of the three frames run by press, slide and lift. `SetDrag` adds
        // nothing, so the companion is held to the same conditions as the finger.
        EXPECT_EQ(Heard(), "UpdateNone UpdateNone UpdateNone") << scene << ": only the frames' events";
        EXPECT_EQ(Machine(unit).Nowstate(), InputState::kNone);
    }
}

TEST_F(ObjectStateTest, InitGivesATouchableUnitItsStateMachineOnce) {
    const struct {
        std::int64_t id;
        bool touchable;
    } cases[] = {{kCup, true}, {kLamp, false}, {kShelf, false}, {kRocker, true}};
    for (const auto& [id, touchable] : cases) {
        Unit& unit = Place(id);
        UnitManager::Inst->Remove(unit);
        Unit& again = Place(id);
        // Both names now mean one object, which has been through `Init` twice; the call below is
        // the third. Were it another object, the counts would say nothing about repeated set-up.
        ASSERT_EQ(Ref(again), Ref(unit)) << "the pool gave it back";
        again.Init(true);
        const Ref<Object> drag = unit.Entity().Find("drag");
        EXPECT_EQ(unit.Entity().GetComponents<ObjectStateRealComponent>().size(), touchable ? 1u : 0u) << id;
        EXPECT_EQ(drag->GetComponents<ObjectStateComponent>().size(), touchable ? 1u : 0u) << id;
        EXPECT_EQ(drag->GetComponents<MouseEvent>().size(), touchable ? 1u : 0u) << id;
        // The companion is looked up only where one is expected, since `Companion` dereferences
        // what it finds.
        if (touchable) {
            EXPECT_EQ(Companion(unit).component, Ref(Machine(unit)));
        }
        UnitManager::Inst->Remove(again);
    }
}

}  // namespace
}  // namespace rt
