/*
 * Runs a billiard table, a basketball hoop, a podium and stopwatches, mostly over stretches of
 * simulated time, and checks what they leave behind. Props are built inactive, given their
 * surfaces and parts, and switched on before anything is laid on them. Add on a surface then hands
 * a unit to the prop and Remove takes it back; balls are followed through their position, speed
 * and parent. Stopwatches with touch types share one TimerEventComponent on the game's scene, so
 * their tests keep several going and watch that component come and go.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "behaviours/props/BasketballHoop.h"
#include "behaviours/props/BilliardsTable.h"
#include "behaviours/props/ObjectPhysicsComponent.h"
#include "behaviours/props/Podium.h"
#include "behaviours/props/TimerEventComponent.h"
#include "behaviours/props/TimerTouchEvent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "functions/FunctionTest.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

class SportsPropsTest : public EngineTest {
protected:
    SportsPropsTest() { Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName)); }

    /// A unit of that kind, standing at `at`.
    static Unit& Thing(const std::string& name, int kind, Vec2 at, Object* parent = nullptr) {
        Object& object = Object::Create(name, parent ? *parent : GameObjectRoot::RootScene());
        object.SetPosition({at, 0});
        object.AddComponent<ItemStateComponent>().type = kind;
        return object.AddComponent<Unit>();
    }
    /// A surface of the given size around `at`, on the layer that drops and the table's contacts look at.
    static PlatformComponent& Surface(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
        Object& object = Object::Create(name, parent);
        object.SetLayer(Layer("Platform"));
        object.SetPosition({at, 0});
        object.AddComponent<BoxCollider2D>().SetSize(size);
        return object.AddComponent<PlatformComponent>();
    }
};

/// A table 20 units wide with one pocket at its right end, and balls laid on its cloth.
struct Table {
    Object& root = Object::Create("table", GameObjectRoot::RootScene());
    // The pointers stay null until a test fills them in: each test makes a cloth of its own size,
    // and the bounce test has no pocket.
    PlatformComponent* cloth = nullptr;
    PlatformComponent* pocket = nullptr;
    BilliardsTable* table = nullptr;

    static ObjectPhysicsComponent& Ball(Unit& ball) {
        // The circle sits on a child and is handed over through colid. With a radius of 0.18 each,
        // two balls touch once their centres are 0.36 apart.
        Object& circle = Object::Create("circle", ball.Entity());
        circle.AddComponent<CircleCollider2D>().SetRadius(0.18f);
        ObjectPhysicsComponent& physics = ball.Entity().AddComponent<ObjectPhysicsComponent>();
        physics.colid = circle.GetComponent<Collider2D>();
        return physics;
    }
};

TEST_F(SportsPropsTest, ABilliardBallRollsSlowsStopsKnocksOthersAndDropsIntoAPocket) {
    Table t;
    t.root.SetActive(false);
    t.cloth = &Surface(t.root, "cloth", {0, 0}, {20, 4});
    t.pocket = &Surface(t.root, "pocket", {9.8f, 0}, {0.3f, 0.3f});
    t.pocket->types = {ItemType::kBilliardBall};
    t.pocket->defaultAll = false;
    Object& place = Object::Create("place", t.pocket->Entity());
    // A point in the world, not relative to the pocket: the potted ball is expected at these same
    // coordinates further down.
    place.SetPosition({9.8f, -0.1f, 0});
    t.pocket->PlacePos = place;
    t.table = &t.root.AddComponent<BilliardsTable>();
    t.table->platformComponent = *t.cloth;
    t.table->hallPlatformComponent = {*t.pocket};
    t.root.SetActive(true);
    RunFrames(1);

    Unit& cue = Thing("cue ball", ItemType::kBilliardBall, {-6, 0});
    ObjectPhysicsComponent& rolling = Table::Ball(cue);
    Unit& duck = Thing("duck", 0, {-3, 1});
    // The duck has the physics component but not the ball's kind, so it shows that the kind
    // decides whether inertia is switched on.
    duck.Entity().AddComponent<ObjectPhysicsComponent>();
    t.cloth->Add(cue);
    t.cloth->Add(duck);
    EXPECT_TRUE(rolling.inertia);
    EXPECT_FALSE(duck.GetComponent<ObjectPhysicsComponent>()->inertia) << "only balls roll";
    RunFrames(10);
    EXPECT_EQ(cue.Position().x, -6) << "a ball laid at rest stays at rest";

    // Struck hard, it starts at the top speed and loses nine tenths of it in a second.
    rolling.speed = {100, 0};
    RunFrames(1);
    // The top speed is 40, so one frame of 1/60 s moves the ball about 0.667, to -5.333. At the
    // full 100 it would have gone 1.667.
    EXPECT_NEAR(cue.Position().x, -6 + 40.0f / 60, 1e-4f);
    cue.SetPosition({-6, 0, 0});
    rolling.speed = {2, 0};
    RunSeconds(1);
    EXPECT_NEAR(rolling.speed.x, 0.2f, 0.01f);
    // From 0.2 the speed is below 0.1 in about 0.3 s more. Slowing alone would still leave about
    // 0.006 after this run, so the comparison with exactly zero needs the cut-off.
    RunSeconds(1.5f);
    EXPECT_EQ(rolling.speed, Vec2(0)) << "below a tenth it stops";
    const float stopped = cue.Position().x;
    RunFrames(5);
    EXPECT_EQ(cue.Position().x, stopped);

    // It knocks a resting ball off at a right angle, and that one does not knock it back in the same frame.
    Unit& red = Thing("red", ItemType::kBilliardBall, {stopped + 0.3f, 0});
    ObjectPhysicsComponent& struck = Table::Ball(red);
    t.cloth->Add(red);
    rolling.speed = {1, 0};
    RunFrames(1);
    // A strike of 1 along x comes out on the red ball as speed along y. The striker is left with
    // 0.5, which one frame's slowing, a factor of about 0.962, brings to 0.481.
    EXPECT_GT(struck.speed.y, 0.9f);
    EXPECT_NEAR(struck.speed.x, 0, 1e-5f);
    EXPECT_NEAR(rolling.speed.x, 0.5f * std::pow(0.1f, 1 / 60.0f), 1e-4f) << "the striker keeps half its speed";
    EXPECT_EQ(rolling.speed.y, 0) << "the struck ball pushed nothing back";
    EXPECT_TRUE(rolling.listOtherPhysics.empty()) << "emptied after every frame";

    // Rolled to the pocket, it drops in and stays there.
    cue.SetPosition({9, 0, 0});
    // In half a second a speed of 3 covers up to about 0.9 units, and the pocket's left edge, at
    // 9.65, is 0.65 away from the ball's centre.
    rolling.speed = {3, 0};
    RunFrames(30);
    EXPECT_FALSE(rolling.inertia);
    EXPECT_EQ(rolling.speed, Vec2(0));
    // Potting moves the ball from one surface to the other as a whole: it becomes the pocket's
    // child, stands at its place and joins its list, and the cloth must drop it, or two surfaces
    // would hold the same ball.
    EXPECT_EQ(cue.Entity().Parent(), Ref(t.pocket->Entity()));
    EXPECT_EQ(Vec2(cue.Position()), Vec2(9.8f, -0.1f));
    EXPECT_THAT(t.pocket->GetAll(), testing::Contains(Ref(cue)));
    EXPECT_THAT(t.cloth->GetAll(), testing::Not(testing::Contains(Ref(cue)))) << "the cloth no longer lists it";
    rolling.speed = {1, 0};
    RunFrames(5);
    EXPECT_EQ(Vec2(cue.Position()), Vec2(9.8f, -0.1f)) << "a potted ball no longer rolls";
}

TEST_F(SportsPropsTest, ABallRollingOffTheClothBouncesBackOntoIt) {
    Table t;
    t.root.SetActive(false);
    t.cloth = &Surface(t.root, "cloth", {0, 0}, {4, 2});
    t.table = &t.root.AddComponent<BilliardsTable>();
    t.table->platformComponent = *t.cloth;
    t.root.SetActive(true);
    RunFrames(1);
    // The edges are 2 away sideways and 1 away up and down, while a push of 5 rolls a little over
    // 2 units before it stops. Without a bounce, each of these would end off the cloth.
    for (const Vec2 push : {Vec2(0, -5), Vec2(5, 0), Vec2(0, 5), Vec2(-5, 0)}) {
        SCOPED_TRACE(testing::Message() << push.x << " " << push.y);
        Unit& ball = Thing("ball", ItemType::kBilliardBall, {0, 0});
        ObjectPhysicsComponent& physics = Table::Ball(ball);
        t.cloth->Add(ball);
        physics.speed = push;
        RunFrames(2);
        EXPECT_NE(Vec2(ball.Position()), Vec2(0)) << "it rolls";
        // Slowing alone takes 5 below 0.1 in about 1.7 s, so this looks at where the ball comes to
        // rest, not at a moment on its way.
        RunSeconds(3);
        EXPECT_TRUE(t.cloth->Entity().GetComponent<Collider2D>()->OverlapPoint(Vec2(ball.Position())));
        // Taken off and destroyed before the next push, so that no earlier ball is left to be
        // knocked.
        t.cloth->Remove(ball);
        DestroyNow(ball.Entity());
    }
}

TEST_F(SportsPropsTest, AHoopThrowsABallThroughItsNetUnlessThePlayerTakesItOutFirst) {
    Object& stand = Object::Create("hoop", GameObjectRoot::RootScene());
    stand.SetActive(false);
    BasketballHoop& hoop = stand.AddComponent<BasketballHoop>();
    hoop.platformComponent = Surface(stand, "rim", {5, 3}, {1, 0.4f});
    stand.SetActive(true);

    Unit& ball = Thing("ball", 0, {5, 3});
    hoop.platformComponent->Add(ball);
    // The two runs straddle the end of the throw: at 0.3 s the ball is still the rim's child, and
    // by 1.3 s it has come out 2.77 lower, at height 0.23, and belongs to the room.
    RunSeconds(0.3f);
    EXPECT_EQ(ball.Entity().Parent(), Ref(hoop.platformComponent->Entity())) << "round the rim";
    RunSeconds(1);
    EXPECT_EQ(ball.Entity().Parent(), Ref(GameObjectRoot::RootScene())) << "out of the net, into the room";
    EXPECT_NEAR(ball.Position().y, 3 - 2.77f, 1e-4f);
    EXPECT_NEAR(ball.Position().x, 5, 1e-4f);
    EXPECT_THAT(hoop.platformComponent->GetAll(), testing::Not(testing::Contains(Ref(ball))));

    // Taken out of the hoop during the throw and laid on a shelf, it stays on the shelf.
    PlatformComponent& shelf = Surface(GameObjectRoot::RootScene(), "shelf", {-4, 1}, {2, 0.2f});
    ball.SetPosition({5, 3, 0});
    hoop.platformComponent->Add(ball);
    RunSeconds(0.3f);
    hoop.platformComponent->Remove(ball);
    ball.SetPosition({-4, 1, 0});
    shelf.Add(ball);
    // This goes to 1.8 s after the Add, well past the 1.3 s by which the first throw was over. A
    // throw that Remove had not ended would have taken the ball off the shelf by now.
    RunSeconds(1.5f);
    EXPECT_EQ(ball.Entity().Parent(), Ref(shelf.Entity()));
    EXPECT_EQ(Vec2(ball.Position()), Vec2(-4, 1));
}

TEST_F(SportsPropsTest, APodiumStepCheersOnlyForACharacter) {
    Object& podium = Object::Create("podium", GameObjectRoot::RootScene());
    podium.SetActive(false);
    Podium& steps = podium.AddComponent<Podium>();
    std::vector<SkeletonAnimation*> cheers;
    for (int i = 1; i <= 3; ++i) {
        SkeletonAnimation& cheer = Object::Create("cheer", podium).AddComponent<SkeletonAnimation>();
        // Every skeleton holds all three names, so finding di2 later shows that the second step
        // chose its own animation and not just the one there was.
        cheer.skeleton = fixture::LoadAsset<SkeletonData>(
            R"({"animations": [{"name": "di1", "seconds": 1}, {"name": "di2", "seconds": 1}, {"name": "di3", "seconds": 1}]})");
        cheers.push_back(&cheer);
    }
    steps.ske1 = *cheers[0];
    steps.ske2 = *cheers[1];
    steps.ske3 = *cheers[2];
    steps.plaform1 = Surface(podium, "first", {0, 2}, {1, 0.2f});
    steps.plaform2 = Surface(podium, "second", {-1, 1}, {1, 0.2f});
    steps.plaform3 = Surface(podium, "third", {1, 0.5f}, {1, 0.2f});
    podium.SetActive(true);

    steps.plaform2->Add(Thing("cup", 0, {-1, 1}));
    for (SkeletonAnimation* cheer : cheers) EXPECT_FALSE(cheer->Current(0)) << "a thing gets no cheer";
    // The cup still lies on this step, so a thing that came first does not keep the character from
    // being cheered.
    steps.plaform2->Add(Thing("winner", ItemType::kCharacter, {-1, 1}));
    EXPECT_FALSE(cheers[0]->Current(0));
    ASSERT_TRUE(cheers[1]->Current(0));
    EXPECT_EQ(cheers[1]->Current(0)->name, "di2");
    EXPECT_FALSE(cheers[2]->Current(0));
}

TEST_F(SportsPropsTest, TheClockShowsMinutesSecondsAndTheHundredthsOfItsRunningSecond) {
    TimerEventComponent& clock = Game::Scene().AddComponent<TimerEventComponent>();
    // Minutes and seconds come from counted, hundredths from running. Running is cut, not rounded:
    // 0.995 gives 99 and 0.125 gives 12. Counted is rounded, and these halves go to the even
    // number: 2.5 shows 02, while 59.5 becomes 60 and carries over to 01:00. At 3600 the display
    // is held at 59:59:99, although running is 0.4.
    const struct {
        float counted, running;
        const char* shown;
    } cases[] = {
        {61, 0.5f, "01:01:50"}, {0, 0, "00:00:00"},        {0, 0.995f, "00:00:99"},  {7, 0.125f, "00:07:12"},
        {2.5f, 0, "00:02:00"},  {59.5f, 0.2f, "01:00:20"}, {3599, 0.3f, "59:59:30"}, {3600, 0.4f, "59:59:99"},
    };
    for (const auto& each : cases) {
        clock.second = each.running;
        EXPECT_EQ(clock.FormatTime(each.counted), each.shown) << each.counted << " " << each.running;
    }
}

/// A stopwatch of the room, with its two buttons and its two looks.
struct Stopwatch {
    // Must stay declared before watch, because Build takes the finished root and members are
    // initialised in this order.
    Object& root;
    TimerTouchEvent& watch;

    explicit Stopwatch(const std::string& name, std::vector<ObjectStateType> types = {ObjectStateType::kUp})
        : root(Object::Create(name, GameObjectRoot::RootScene())), watch(Build(root, std::move(types))) {}

    static TimerTouchEvent& Build(Object& root, std::vector<ObjectStateType> types) {
        root.SetActive(false);
        root.AddComponent<Item>();  // touch states are heard only inside an item
        TimerTouchEvent& watch = root.AddComponent<TimerTouchEvent>();
        Object& start = Object::Create("start", root);
        start.AddComponent<ObjectStateComponent>();
        Object& reset = Object::Create("reset", root);
        reset.AddComponent<ObjectStateComponent>();
        watch.goTouchs = {start};
        watch.closeTouch = reset;
        watch.touchType = std::move(types);
        // Index 0 is the look at rest and 1 the look while running; Shows relies on there being
        // exactly these two.
        watch.btns = {Object::Create("play", root), Object::Create("pause", root)};
        watch.txt = Object::Create("time", root).AddComponent<TextMesh>();
        root.SetActive(true);
        return watch;
    }
    static void Tap(Object& button) {
        ObjectStateComponent& state = *button.GetComponent<ObjectStateComponent>();
        // Goes through a whole touch, from press to release to none, so that the button is back at
        // rest before the next tap.
        for (const InputState each : {InputState::kDown, InputState::kUp, InputState::kNone}) state.SetNowstate(each);
    }
    void Start() { Tap(*root.Find("start")); }
    void Reset() { Tap(*root.Find("reset")); }
    std::string Shown() const { return watch.txt->text; }
    // Takes 0 or 1, as 1 - look picks the other button. Both halves are needed: two active
    // buttons, or none, must fail.
    bool Shows(int look) const { return watch.btns[look]->IsActiveSelf() && !watch.btns[1 - look]->IsActiveSelf(); }
};

TEST_F(SportsPropsTest, TwoStopwatchesShareOneClockUntilOneOfThemIsPutAway) {
    Stopwatch first("first"), second("second");
    EXPECT_TRUE(first.Shows(0));
    EXPECT_TRUE(second.Shows(0));
    RunFrames(2);
    EXPECT_EQ(first.Shown(), "00:00:00");

    first.Start();
    EXPECT_TRUE(first.Shows(1));
    EXPECT_TRUE(second.Shows(1)) << "every touch moves all the buttons in step";
    RunSeconds(2.5f);
    // The first five characters are the minutes and seconds; the hundredths are left out, as they
    // depend on the exact frame at which the run ends.
    EXPECT_EQ(first.Shown().substr(0, 5), "00:02");
    EXPECT_EQ(second.Shown().substr(0, 5), "00:02");
    EXPECT_EQ(second.Shown(), first.Shown()) << "to the hundredth, whichever of them refreshes first";

    // A start button toggles the clock, so this touch on the second stopwatch stops what the first
    // one started.
    second.Start();
    EXPECT_TRUE(first.Shows(0));
    RunFrames(2);
    const std::string stopped = first.Shown();
    RunSeconds(1);
    EXPECT_EQ(first.Shown(), stopped) << "the second stopwatch stopped the shared clock";
    EXPECT_EQ(second.Shown(), stopped);

    second.Start();
    RunSeconds(1.5f);
    // The text must read zero right after the touch, with no frame in between. The clock itself
    // keeps running, which is why 1.1 s later it shows 00:01 without another start.
    first.Reset();
    EXPECT_EQ(first.Shown(), "00:00:00") << "a reset while running";
    RunSeconds(1.1f);
    EXPECT_EQ(second.Shown().substr(0, 5), "00:01") << "counts on from zero at once";
    EXPECT_TRUE(first.Shows(1)) << "a reset leaves the buttons as they were";

    // Putting one away ends the clock: the other only steps its own buttons, until a new stopwatch forms another.
    first.root.SetActive(false);
    // The component leaves the scene although the second stopwatch is still active. That one then
    // has to work without a clock: its touch still steps its buttons from 1 to 0, but its text no
    // longer changes.
    EXPECT_FALSE(Game::Scene().GetComponent<TimerEventComponent>());
    const std::string left = second.Shown();
    second.Start();
    RunSeconds(1);
    EXPECT_TRUE(second.Shows(0));
    EXPECT_EQ(second.Shown(), left);
    // The new stopwatch brings a clock that starts at zero and stands still, so nothing of the old
    // time or running state is carried over.
    Stopwatch third("third");
    RunFrames(2);
    const Ref<TimerEventComponent> clock = Game::Scene().GetComponent<TimerEventComponent>();
    ASSERT_TRUE(clock);
    EXPECT_FALSE(clock->isActive);
    EXPECT_EQ(third.Shown(), "00:00:00");
}

TEST_F(SportsPropsTest, AStopwatchWithoutTouchTypesStepsOnlyItsOwnButtonsAtEveryRelease) {
    // The empty list of touch types keeps the second stopwatch apart from the clock, even though
    // the first has already put one on the scene.
    Stopwatch shared("shared"), alone("alone", {});
    EXPECT_FALSE(alone.watch.timerComponent);
    alone.Start();
    // The first release leads to index 0 and the second to 1, whereas a stopwatch on the shared
    // clock shows look 1 after its first touch.
    EXPECT_EQ(alone.watch.Index(), 0);
    alone.Start();
    EXPECT_TRUE(alone.Shows(1));
    EXPECT_TRUE(shared.Shows(0));
    EXPECT_FALSE(Game::Scene().GetComponent<TimerEventComponent>()->isActive);
}

}  // namespace
}  // namespace rt
