/*
 * Plays out sliding on three kinds of ground, and the count passed between two snow holes. Lanes,
 * Rink and SnowHoles each build their set inactive, fill in the behaviour's fields and switch the
 * set on last. The sliding tests then lay units made by Thing on a PlatformComponent, run frames
 * where movement matters, and read back positions, speeds, bodies and trigger flags. A ski lane
 * gives a unit a body and ignores its collisions with the other lane, a rink moves it by its drag
 * speed, and a slope turns its colliders into triggers until it is taken off.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "behaviours/props/BoSki.h"
#include "behaviours/props/BoSlidingArea.h"
#include "behaviours/props/BoSnowHole.h"
#include "behaviours/props/IceRink.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Init.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "functions/FunctionTest.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

class SlopesTest : public EngineTest {
protected:
    SlopesTest() { Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName)); }

    /// A unit of that kind with its foot at `at`: a touch area ("drag") of `size` above its foot, a drag behaviour,
    /// and, when `solid`, a collider of that size on its own object.
    static Unit& Thing(const std::string& name, int kind, Vec2 at, Vec2 size = {0.4f, 0.3f}, bool solid = true) {
        Object& object = Object::Create(name, GameObjectRoot::RootScene());
        // Kept inactive until the last component is on, so that the kind, the named drag part and
        // the colliders are in place before the unit goes live.
        object.SetActive(false);
        object.SetPosition({at, 0});
        object.AddComponent<ItemStateComponent>().type = kind;
        Object& drag = Object::Create("drag", object);
        drag.SetLayer(Layer("Drag"));
        drag.AddComponent<BoxCollider2D>().SetSize(size);
        // Half the height up puts the box's lower edge at the foot: at a height of 0.3 the centre
        // lies 0.15 up and the box covers 0 to 0.3.
        drag.GetComponent<BoxCollider2D>()->SetOffset({0, size.y / 2});
        drag.GetComponent<BoxCollider2D>()->SetTrigger(true);
        drag.AddComponent<ObjectStateComponent>();
        object.AddComponent<NamedReferences>().data.push_back({"drag", &drag});
        // Without this the unit still has a collider, but it is a trigger and sits on the drag
        // child.
        if (solid) {
            BoxCollider2D& own = object.AddComponent<BoxCollider2D>();
            own.SetSize(size);
            own.SetOffset({0, size.y / 2});
        }
        Unit& unit = object.AddComponent<Unit>();
        object.AddComponent<ObjectDragRealComponent>();
        object.SetActive(true);
        return unit;
    }
};

/// Two lanes: the first runs down from (-6, 1) at a slope of one in two; the second is a block that stands across
/// the first one's path at x 0, and each lane has a start surface and a boost zone.
struct Lanes {
    static constexpr float kSlope = -0.5f;
    // Gives 1 at x -6, 0 at -4, -2 at 0 and -5 at 6. The polygon, the first start surface, the
    // boost zone and the expected heights all go through it, so a change of slope moves them
    // together.
    static float GroundAt(float x) { return 1 + kSlope * (x + 6); }

    Object& root = Object::Create("sliding area", GameObjectRoot::RootScene());
    BoSlidingArea* area = nullptr;
    Collider2D* oneGround = nullptr;
    Collider2D* twoGround = nullptr;
    PlatformComponent* oneStart = nullptr;
    PlatformComponent* twoStart = nullptr;

    explicit Lanes(SlopesTest&) {
        root.SetActive(false);
        oneGround = &SlopeGround(root);
        twoGround = &SlopeBlock(root);
        oneStart = &SurfaceAt(root, "start one", {-4, GroundAt(-4) + 0.1f});
        twoStart = &SurfaceAt(root, "start two", {0, 0.1f});
        area = &root.AddComponent<BoSlidingArea>();
        area->onePlatformComponent = *oneStart;
        area->twoPlatformComponent = *twoStart;
        area->oneGroups = {*oneGround};
        area->twoGroups = {*twoGround};
        // Lane one alone gets a zone here. Centred at (3, -3.5) and 0.6 wide, it begins at x 2.7,
        // so a thing 0.4 wide reaches it when its foot is at about x 2.5.
        area->oneQuickColid = Zone(root, "boost one", {3, GroundAt(3)});
        root.SetActive(true);
    }

    static Collider2D& SlopeGround(Object& parent) {
        Object& object = Object::Create("ground one", parent);
        object.SetLayer(Layer("SkiFloor"));
        PolygonCollider2D& ground = object.AddComponent<PolygonCollider2D>();
        ground.SetPoints({{-6, -6}, {6, -6}, {6, GroundAt(6)}, {-6, GroundAt(-6)}});
        return ground;
    }
    static Collider2D& SlopeBlock(Object& parent) {
        Object& object = Object::Create("ground two", parent);
        object.SetLayer(Layer("SkiFloor"));
        PolygonCollider2D& block = object.AddComponent<PolygonCollider2D>();
        // The block reaches up to height 0, while lane one's ground at x 0 lies at -2. It
        // therefore stands two units proud there, a wall to anything that still collides with it.
        block.SetPoints({{-0.5f, -3}, {0.5f, -3}, {0.5f, 0}, {-0.5f, 0}});
        return block;
    }
    static PlatformComponent& SurfaceAt(Object& parent, const std::string& name, Vec2 at) {
        Object& object = Object::Create(name, parent);
        object.SetLayer(Layer("Platform"));
        object.SetPosition({at, 0});
        BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
        box.SetSize({1, 0.4f});
        // A trigger, so the surface itself does not hold a body up; the lane's polygon has to
        // carry it.
        box.SetTrigger(true);
        return object.AddComponent<PlatformComponent>();
    }
    static Collider2D& Zone(Object& parent, const std::string& name, Vec2 at) {
        Object& object = Object::Create(name, parent);
        object.SetPosition({at, 0});
        BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
        box.SetSize({0.6f, 1.2f});
        box.SetTrigger(true);
        return box;
    }
};

TEST_F(SlopesTest, ASkiItemSlidesDownItsOwnLaneOnlyAndIsSpedUpByItsZone) {
    Lanes lanes(*this);
    Unit& sledge = Thing("sledge", ItemType::kSliding, {-4, Lanes::GroundAt(-4)});
    lanes.oneStart->Add(sledge);
    const Ref<Rigidbody2D> body = sledge.GetComponent<Rigidbody2D>();
    ASSERT_TRUE(body);
    EXPECT_EQ(lanes.area->currentRigidbody, body);
    EXPECT_EQ(body->gravityScale, 0.1f);
    EXPECT_TRUE(body->freezeRotation);
    // The collider on the sledge's own object, not the trigger on its drag child. It outlives the
    // body, so the checks after Remove can still use it.
    const Collider2D& own = *sledge.GetComponent<Collider2D>();
    EXPECT_FALSE(physics::IsCollisionIgnored(own, *lanes.oneGround));
    EXPECT_TRUE(physics::IsCollisionIgnored(own, *lanes.twoGround));

    // Down the slope, through the other lane's block, into the boost zone, which sends it on level.
    RunUntil([&] { return body->velocity == Vec2(5, 0); }, 180);
    // The wait above ends at a speed of exactly (5, 0), which sliding downhill does not give, as
    // that has a downward part. The bound 2.5 is the zone's left edge less half the sledge's
    // width.
    EXPECT_GT(sledge.Position().x, 2.5f) << "the block of the other lane did not stop it";
    EXPECT_GT(sledge.Position().y, Lanes::GroundAt(sledge.Position().x) - 0.05f) << "it ran on its lane";

    // Taken off, it keeps its place and meets no lane any more.
    lanes.oneStart->Remove(sledge);
    EXPECT_FALSE(sledge.GetComponent<Rigidbody2D>());
    EXPECT_FALSE(lanes.area->currentRigidbody);
    EXPECT_TRUE(physics::IsCollisionIgnored(own, *lanes.oneGround));
    EXPECT_TRUE(physics::IsCollisionIgnored(own, *lanes.twoGround));
    const Vec3 left = sledge.Position();
    RunFrames(20);
    EXPECT_EQ(sledge.Position(), left);

    // Laid on the second lane, it runs on that one: the first lane's ground no longer holds it.
    sledge.SetPosition({0, 0, 0});
    // The sledge's foot is now level with the top of the block, two units above the ground of lane
    // one.
    lanes.twoStart->Add(sledge);
    ASSERT_TRUE(sledge.GetComponent<Rigidbody2D>());
    // Remove left both lanes ignored. Add has to lift that for the chosen lane alone, or the
    // sledge would fall through the block.
    EXPECT_TRUE(physics::IsCollisionIgnored(own, *lanes.oneGround));
    EXPECT_FALSE(physics::IsCollisionIgnored(own, *lanes.twoGround));
}

TEST_F(SlopesTest, OnlyASolidSkiItemAboveALaneGetsABody) {
    Lanes lanes(*this);
    // Each case breaks one condition and keeps the others. The first two lie at (-4, 0), right on
    // lane one's ground; the third is at x -7, left of where that ground begins at -6.
    const struct {
        const char* what;
        int kind;
        Vec2 at;
        bool solid;
    } cases[] = {
        {"a thing of another kind", 0, {-4, Lanes::GroundAt(-4)}, true},
        {"a ski item with no collider of its own", ItemType::kSliding, {-4, Lanes::GroundAt(-4)}, false},
        {"a ski item with no lane below", ItemType::kSliding, {-7, 2}, true},
    };
    for (const auto& each : cases) {
        Unit& laid = Thing(each.what, each.kind, each.at, {0.4f, 0.3f}, each.solid);
        lanes.oneStart->Add(laid);
        EXPECT_FALSE(laid.GetComponent<Rigidbody2D>()) << each.what;
        RunFrames(10);
        // Compared exactly, because a body would have let gravity shift the unit within ten
        // frames.
        EXPECT_EQ(Vec2(laid.Position()), each.at) << each.what << " stays put";
    }
}

TEST_F(SlopesTest, TheArcRisesFourTimesItsHeightTimesTOneMinusT) {
    // At t 0.5 the straight line gives height 1 and the arc 4 * 2 * 0.5 * 0.5 = 2, together 3.
    // Outside 0 to 1 the line is held at its ends but the arc runs on: t -1 gives 0 - 16 at x 0,
    // and t 2 gives 2 - 16 = -14 at x 10.
    const struct {
        float t;
        Vec2 point;
    } cases[] = {
        {0, {0, 0}}, {0.5f, {5, 3}}, {1, {10, 2}}, {0.25f, {2.5f, 2.0f}}, {-1, {0, -16}}, {2, {10, -14}},
    };
    for (const auto& each : cases) {
        const Vec2 point = BoSlidingArea::Parabola({0, 0}, {10, 2}, 2, each.t);
        EXPECT_NEAR(point.x, each.point.x, 1e-5f) << each.t;
        EXPECT_NEAR(point.y, each.point.y, 1e-5f) << each.t;
    }
}

TEST_F(SlopesTest, ASlopeMakesWhatIsLaidOnItATriggerAndGivesItBackAsItWasWhenTakenOff) {
    Object& slope = Object::Create("slope", GameObjectRoot::RootScene());
    slope.SetActive(false);
    Object& drag = Object::Create("drag", slope);
    drag.AddComponent<BoxCollider2D>();
    Object& holder = Object::Create("Platform", slope);
    Object& snow = Object::Create("snow", holder);
    snow.AddComponent<PolygonCollider2D>().SetPoints({{-2, 0}, {2, -1}, {2, 0.4f}, {-2, 0.4f}});
    PlatformComponent& surface = snow.AddComponent<PlatformComponent>();
    NamedReferences& parts = slope.AddComponent<NamedReferences>();
    parts.data.push_back({"drag", &drag});
    parts.data.push_back({"Platform", &holder});
    // Added after both named parts are listed. The snow's collider sits on a child of the part
    // named Platform, so its check below also covers colliders further down than the part itself.
    slope.AddComponent<BoSki>();
    slope.SetActive(true);
    EXPECT_TRUE(drag.GetComponent<Collider2D>()->IsTrigger());
    EXPECT_TRUE(snow.GetComponent<Collider2D>()->IsTrigger());

    Unit& skis = Thing("skis", ItemType::kSliding, {0, 0});
    // The skis now have three colliders: a solid one of their own, the trigger on drag, and this
    // solid one on a switched-off object, which a search of active objects would pass over.
    Object& hidden = Object::Create("hidden", skis.Entity());
    hidden.AddComponent<BoxCollider2D>();
    hidden.SetActive(false);
    surface.Add(skis);
    for (const Ref<Collider2D>& part : skis.Entity().GetComponentsInChildren<Collider2D>(Inactive::kInclude)) {
        EXPECT_TRUE(part->IsTrigger()) << part->Entity().Name();
    }
    surface.Remove(skis);
    // What was solid is solid again; the touch area, a trigger of its own, stays one.
    for (const Ref<Collider2D>& part : skis.Entity().GetComponentsInChildren<Collider2D>(Inactive::kInclude)) {
        // Clearing the flag on every collider would fail here, so the state each one had before
        // Add has to be remembered.
        EXPECT_EQ(part->IsTrigger(), part->Entity().Name() == "drag") << part->Entity().Name();
    }
}

/// An ice rink 10 by 4 around the origin.
struct Rink {
    Object& root = Object::Create("rink", GameObjectRoot::RootScene());
    PlatformComponent* ice = nullptr;

    Rink() {
        root.SetActive(false);
        Object& surface = Object::Create("ice", root);
        surface.SetLayer(Layer("Platform"));
        surface.AddComponent<BoxCollider2D>().SetSize({10, 4});
        ice = &surface.AddComponent<PlatformComponent>();
        root.AddComponent<IceRink>().platformComponent = *ice;
        root.SetActive(true);
    }
    // Looks at the foot alone: a puck whose foot is past x 5 or y 2 counts as out even while its
    // outline still overlaps the ice.
    bool Holds(const Unit& unit) const {
        return ice->Entity().GetComponent<Collider2D>()->OverlapPoint(Vec2(unit.Position()));
    }
};

TEST_F(SlopesTest, APuckThrownOnTheRinkGlidesSlowsAndStops) {
    Rink rink;
    Unit& puck = Thing("puck", 0, {-3, 0});
    ObjectDragRealComponent& drag = *puck.GetComponent<ObjectDragRealComponent>();
    rink.ice->Add(puck);
    // If the second Add started another glide, the distance checked after one frame would come out
    // as 25 / 60 instead of 12.5 / 60.
    rink.ice->Add(puck);  // laid again without being taken off: still one glide
    RunFrames(5);
    EXPECT_EQ(Vec2(puck.Position()), Vec2(-3, 0)) << "laid gently, it stays";

    // Each axis is capped at 12.5, which moves the puck about 0.208 in a frame of 1/60 s. The step
    // uses the full capped speed and the slowing follows it: 12.5 * 0.1^(1/60) is about 12.03.
    drag.speed = {20, -20};
    RunFrames(1);
    EXPECT_NEAR(puck.Position().x, -3 + 12.5f / 60, 1e-4f) << "the throw is capped, and moves it once a frame";
    EXPECT_NEAR(puck.Position().y, -12.5f / 60, 1e-4f);
    EXPECT_NEAR(drag.speed.x, 12.5f * std::pow(0.1f, 1 / 60.0f), 1e-3f);

    puck.SetPosition({-3, 0, 0});
    // Speed falls to a tenth in a second, so 2 is below 1 after about 0.3 s. By then the puck has
    // glided some 0.4 units, to about x -2.6.
    drag.speed = {2, 0};
    RunSeconds(1);
    EXPECT_EQ(drag.speed, Vec2(0)) << "below a speed of 1 it stops";
    const Vec3 stopped = puck.Position();
    EXPECT_GT(stopped.x, -2.9f);
    RunFrames(5);
    EXPECT_EQ(puck.Position(), stopped);

    rink.ice->Remove(puck);
    drag.speed = {5, 0};
    RunFrames(5);
    EXPECT_EQ(puck.Position(), stopped) << "taken off, it no longer glides";
}

TEST_F(SlopesTest, APuckThatLeavesTheRinkIsSentBackInside) {
    Rink rink;
    // Straight up or down the edge is 2 away, while a speed of 12 would carry the puck nearly 5
    // before it fell below 1. Those throws can end on the ice only if they are turned back.
    for (const Vec2 throwAt : {Vec2(0, -12), Vec2(12, 0), Vec2(-12, -3), Vec2(0, 12), Vec2(8, 8)}) {
        SCOPED_TRACE(testing::Message() << throwAt.x << " " << throwAt.y);
        Unit& puck = Thing("puck", 0, {0, 0});
        rink.ice->Add(puck);
        puck.GetComponent<ObjectDragRealComponent>()->speed = throwAt;
        // Without this look after two frames, a puck that never moved would pass all the checks
        // that follow.
        RunFrames(2);
        EXPECT_NE(Vec2(puck.Position()), Vec2(0)) << "it glides";
        bool leftTheIce = false;
        // These are 4 s at 60 frames a second, and slowing alone takes 12 below 1 in about 1.1 s.
        // Looking after each frame also catches a puck that strays and comes back. The limits lie
        // half a unit beyond the edges.
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            // Going up, it is caught only when its outline has left; its foot may be out for a few frames.
            leftTheIce = leftTheIce || std::abs(puck.Position().x) > 5.5f || std::abs(puck.Position().y) > 2.5f;
        }
        EXPECT_FALSE(leftTheIce);
        EXPECT_TRUE(rink.Holds(puck));
        // Taken off before it is destroyed, so the next throw starts with a single puck on an
        // empty rink.
        rink.ice->Remove(puck);
        DestroyNow(puck.Entity());
    }
}

/// The two snow holes, with a look for each count from 0 to 2.
struct SnowHoles {
    Object& root = Object::Create("snow holes", GameObjectRoot::RootScene());
    BoSnowHole* holes = nullptr;
    std::vector<Sprite*> looks;

    SnowHoles(int left, int right) {
        root.SetActive(false);
        holes = &root.AddComponent<BoSnowHole>();
        // The look at index i is the one for count i, so a count of 3 or more has none.
        for (int i = 0; i < 3; ++i) {
            looks.push_back(&CreateAsset<Sprite>());
            holes->sps.push_back(*looks.back());
        }
        // Both holes must exist before their renderers and skeletons are fetched below, and the
        // counts are set before root goes active.
        holes->leftTouch = Hole("left");
        holes->rightTouch = Hole("right");
        holes->leftSpr = holes->leftTouch->GetComponent<SpriteRenderer>();
        holes->rightSpr = holes->rightTouch->GetComponent<SpriteRenderer>();
        holes->LeftSke = holes->leftTouch->GetComponent<SkeletonAnimation>();
        holes->RightSke = holes->rightTouch->GetComponent<SkeletonAnimation>();
        holes->leftCount = left;
        holes->rightCount = right;
        root.SetActive(true);
    }
    Object& Hole(const std::string& name) {
        Object& hole = Object::Create(name, root);
        hole.AddComponent<BoxCollider2D>();
        hole.AddComponent<ObjectStateComponent>();
        hole.AddComponent<SpriteRenderer>();
        // The names run one above the counts: a tap at count 0 plays 1 and at count 2 plays 3, so
        // from count 3 on there is no animation to play.
        hole.AddComponent<SkeletonAnimation>().skeleton = fixture::LoadAsset<SkeletonData>(
            R"({"animations": [{"name": "1", "seconds": 1}, {"name": "2", "seconds": 1}, {"name": "3", "seconds": 1}]})");
        return hole;
    }
    static void Tap(Object& hole) {
        ObjectStateComponent& state = *hole.GetComponent<ObjectStateComponent>();
        state.Up();
    }
    std::string Played(const Ref<SkeletonAnimation>& skeleton) const {
        return skeleton->Current(0) ? skeleton->Current(0)->name : "nothing";
    }
    // Returns the index of the shown look, -1 for no sprite, and 99 for a sprite that is not among
    // the looks, so that a stray one cannot pass for an empty hole.
    int LookOf(const Ref<SpriteRenderer>& renderer) const {
        for (int i = 0; i < static_cast<int>(looks.size()); ++i) {
            if (renderer->sprite.Get() == looks[i]) return i;
        }
        return renderer->sprite ? 99 : -1;
    }
};

TEST_F(SlopesTest, SnowHolesHandTheirCountBackAndForth) {
    SnowHoles snow(2, 0);
    // From 2 and 0 the counts go to 1 and 1, then 0 and 2, then -1 and 2, as the receiving hole
    // stops at 2. Empty is thus -1, not 0. The tapped hole's look stays one above its count, 2 at
    // count 1, and goes blank at -1; the receiving hole's look equals its count.
    const struct {
        const char* played;
        int left, right, leftLook, rightLook;
    } taps[] = {{"3", 1, 1, 2, 1}, {"2", 0, 2, 1, 2}, {"1", -1, 2, -1, 2}};
    for (const auto& each : taps) {
        SnowHoles::Tap(*snow.holes->leftTouch);
        EXPECT_EQ(snow.Played(snow.holes->LeftSke), each.played);
        EXPECT_EQ(snow.holes->leftCount, each.left) << each.played;
        EXPECT_EQ(snow.holes->rightCount, each.right) << each.played;
        EXPECT_EQ(snow.LookOf(snow.holes->leftSpr), each.leftLook) << each.played;
        EXPECT_EQ(snow.LookOf(snow.holes->rightSpr), each.rightLook) << each.played;
    }
    // Drops the animation of the third tap, which Played would otherwise still report.
    snow.holes->LeftSke->ClearTracks();
    SnowHoles::Tap(*snow.holes->leftTouch);
    EXPECT_EQ(snow.Played(snow.holes->LeftSke), "nothing") << "an empty hole does nothing";
    EXPECT_EQ(snow.holes->rightCount, 2);

    // The other way, the right hole plays its count, and the left one comes back from empty.
    SnowHoles::Tap(*snow.holes->rightTouch);
    EXPECT_EQ(snow.Played(snow.holes->RightSke), "3");
    EXPECT_EQ(snow.holes->rightCount, 1);
    EXPECT_EQ(snow.holes->leftCount, 0);
    EXPECT_EQ(snow.LookOf(snow.holes->leftSpr), 0);
}

TEST_F(SlopesTest, ACountBeyondTheLooksShowsNothing) {
    // Count 5 has no look, and a tap at it would need an animation named 6. Neither holds the
    // count back: it still goes down to 4.
    SnowHoles snow(0, 5);
    SnowHoles::Tap(*snow.holes->leftTouch);
    EXPECT_EQ(snow.holes->rightCount, 5) << "taps raise the other hole to 2 at most";
    EXPECT_EQ(snow.LookOf(snow.holes->rightSpr), -1);
    SnowHoles::Tap(*snow.holes->rightTouch);
    EXPECT_EQ(snow.Played(snow.holes->RightSke), "nothing") << "a count with no animation of its name plays none";
    EXPECT_EQ(snow.holes->rightCount, 4);
}

}  // namespace
}  // namespace rt
