/*
 * Checks colliders, queries, triggers and bodies by placing shapes at known coordinates and
 * comparing the answers with values worked out by hand. Box and Polygon build the scenes, and
 * Names joins the hit objects' names into one string, so a single comparison covers both which
 * were hit and in what order. Queries are asked straight after a change, with no frame in between,
 * while bodies and trigger reports need frames to run first.
 */
#include <algorithm>
#include <chrono>

#include "engine/core/Text.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shape.h"
#include "engine/physics/TriggerListener.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace rt::physics {
namespace {

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider2D& Box(std::string name, Vec2 position, Vec2 size = Vec2(1)) {
        auto& box = Object::Create(std::move(name)).AddComponent<BoxCollider2D>();
        box.Entity().SetPosition({position, 0});
        box.SetSize(size);
        return box;
    }

    static PolygonCollider2D& Polygon(std::vector<Vec2> points) {
        auto& polygon = Object::Create("polygon").AddComponent<PolygonCollider2D>();
        polygon.SetPoints(std::move(points));
        return polygon;
    }

    static std::string Names(const std::vector<RaycastHit>& hits) {
        std::string names;
        for (const RaycastHit& hit : hits) names += hit.collider->Entity().Name();
        return names;
    }
};

TEST_F(PhysicsTest, RaysKnowTheInsideOfAConcavePolygonEvenMirrored) {
    // A cup with walls 3 high where |x| is between 1 and 2, and a floor 1 high between them. The
    // outline repeats its first point at the end and has (0, 0) in the middle of an edge, and
    // neither may upset the result.
    auto& cup = Polygon({{-2, 0}, {-2, 3}, {-1, 3}, {-1, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 0}, {0, 0}, {-2, 0}});
    for (float mirror : {1.0f, -1.0f}) {
        // The cup is symmetric, so mirroring must leave the answers as they are, although it
        // reverses the winding of the outline.
        cup.Entity().SetLocalScale({mirror, 1, 1});
        // The samples keep 0.05 away from the edges, which lie at whole numbers, so rounding
        // cannot move one across.
        for (float x = -2.45f; x < 2.5f; x += 0.1f) {
            for (float y = 0.05f; y < 3.5f; y += 0.1f) {
                const auto hits = RaycastAll({x, y}, kDown);
                ASSERT_EQ(hits.size(), std::abs(x) < 2 ? 1u : 0u) << x << " " << y;
                if (hits.empty()) continue;
                const float top = std::abs(x) < 1 ? 1 : 3;
                // A ray that starts inside hits at its own start with distance 0, and one from
                // above lands on the surface. At x = 0.05, y = 0.55 gives the point 0.55 and y =
                // 1.55 gives 1.
                ASSERT_TRUE(Near(hits[0].point, {x, std::min(y, top)}));
                ASSERT_EQ(hits[0].distance == 0, y < top);
                // A ray without a direction hits just when it starts inside.
                ASSERT_EQ(static_cast<bool>(Raycast({x, y}, Vec2(0))), y < top);
            }
        }
    }
}

TEST_F(PhysicsTest, AConcaveOutlineIsCoveredExactlyOnceEitherWayRound) {
    const std::vector<Vec2> outlines[] = {
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}},                  // a C
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},  // points in line
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {0, 3}, {0, 2}, {0, 1}},  // notch on a cut
        {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},  // a comb
        {{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1}, {-1, 1}},
    };
    // The shoelace formula, without its sign so that the winding does not matter. The index wraps
    // round to close the outline.
    const auto twiceTheArea = [](std::span<const Vec2> points) {
        float sum = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % points.size()];
            sum += a.x * b.y - b.x * a.y;
        }
        return std::abs(sum);
    };
    for (std::vector<Vec2> outline : outlines) {
        for (int round = 0; round < 2; ++round, std::ranges::reverse(outline)) {
            float covered = 0;
            for (const Convex& piece : Figure::Polygon(outline).pieces) covered += twiceTheArea(piece.Corners());
            // An overlap would raise the sum and a gap would lower it. For the C, a square of 16
            // less a notch of 6 leaves 10, so both sides are 20.
            EXPECT_NEAR(covered, twiceTheArea(outline), 1e-4f) << ToText(outline[0]) << " round " << round;
        }
    }
}

TEST_F(PhysicsTest, HitsComeNearestFirstThenFrontFirstThenOldestFirst) {
    // The oldest box is also the farthest, so distance has to win over age.
    Box("d", {0, -5}).Entity().SetLayer(Layer("Floor"));
    auto& older = Box("b", {0, -2});
    Box("c", {0, -2});
    // The youngest box, but its z of -1 puts it in front of the two at the same distance.
    Box("a", {0, -2}).Entity().SetLocalPosition({0, -2, -1});
    older.SetEnabled(false);
    EXPECT_EQ(Names(RaycastAll({0, 0}, kDown)), "acd");
    // Switched on again, b still counts as older than c.
    older.SetEnabled(true);
    EXPECT_EQ(Names(RaycastAll({0, 0}, kDown)), "abcd");
    // The length of the direction does not stretch the ray: it ends at 4, short of d, whose top is
    // at 4.5.
    EXPECT_EQ(Names(RaycastAll({0, 0}, {0, -9}, 4)), "abc");
    EXPECT_EQ(Names(RaycastAll({0, 0}, kDown, 100, Layer("Floor"))), "d");
    DestroyNow(older.Entity());
    EXPECT_EQ(Names(RaycastAll({0, 0}, kDown)), "acd");
}

TEST_F(PhysicsTest, QueriesSeeAParentsChangesAtOnce) {
    Object& parent = Object::Create("parent");
    auto& box = Box("box", {2, 0});
    box.Entity().SetParent(parent);
    EXPECT_EQ(OverlapPointAll({2, 0}).size(), 1u);
    parent.SetEulerAngles({0, 0, 90});
    EXPECT_EQ(OverlapPointAll({0, 2}).size(), 1u);
    box.SetOffset({1, 0});
    // The offset turns with the parent: the box's origin is at (0, 2), and (1, 0) has become (0,
    // 1).
    EXPECT_TRUE(Near(box.WorldBounds().Center(), {0, 3}));

    parent.SetLocalScale(Vec3(0));
    EXPECT_TRUE(OverlapBoxAll({0, 0}, {9, 9}).empty());
    // At scale 0 the box has shrunk to a point at the parent's origin, which still answers this
    // question though no area query finds it.
    EXPECT_TRUE(Near(box.ClosestPoint({4, 4}), {0, 0}));
    parent.SetLocalScale(Vec3(1));
    EXPECT_EQ(OverlapBoxAll({0, 0}, {9, 9}).size(), 1u);
    parent.SetActive(false);
    EXPECT_TRUE(OverlapBoxAll({0, 0}, {9, 9}).empty());
}

TEST_F(PhysicsTest, CastsAndDistancesMeetTheSurface) {
    auto& disc = Object::Create("disc").AddComponent<CircleCollider2D>();
    disc.Entity().SetLocalScale({-2, 1, 1});
    // The disc stays round under its uneven, mirrored scale and has radius 1. At x = 0.6 the
    // surface is at y = 0.8, since 0.36 + 0.64 = 1.
    const RaycastHit ray = Raycast({0.6f, 50}, kDown);
    EXPECT_TRUE(Near(ray.point, {0.6f, 0.8f}));
    EXPECT_TRUE(Near(ray.normal, {0.6f, 0.8f}, 0.05f));
    EXPECT_FALSE(Raycast({0.9f, 0.9f}, {1, -1}));

    const auto hits = BoxCastAll({0.9f, 5}, {2, 2}, 0, kDown);
    ASSERT_EQ(hits.size(), 1u);
    // The cast box spans x from -0.1 to 1.9, so its flat bottom lands on the disc's top at (0, 1),
    // with its centre 1 higher.
    EXPECT_TRUE(Near(hits[0].centroid, {0.9f, 2}));
    EXPECT_EQ(Names(BoxCastAll({0, 1.5f}, {2, 2}, 0, Vec2(0))), "disc");
    // So short a direction counts as none. Normalised, it would carry the box down onto the disc.
    EXPECT_EQ(Names(BoxCastAll({0, 5}, {2, 2}, 0, {0, -1e-7f})), "");

    auto& box = Box("box", {3, 0});
    const ColliderDistance gap = disc.Distance(box);
    EXPECT_TRUE(Near(gap.pointA, {1, 0}));
    EXPECT_TRUE(Near(gap.pointB, {2.5f, 0}));
    EXPECT_TRUE(Near(box.ClosestPoint({9, 9}), {3.5f, 0.5f}));

    box.Entity().SetPosition({1, 0, 0});
    EXPECT_EQ(OverlapCollider(disc).size(), 1u);
    box.SetTrigger(true);
    EXPECT_TRUE(OverlapCollider(disc).empty());
}

TEST_F(PhysicsTest, CollidersTakeTheirShapeFromTheSprite) {
    Bitmap picture(24, 24);
    // Each row is opaque from its left end up to x = y. Row 0 is the top of the picture, so the
    // solid half is the lower left one.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x <= y; ++x) picture.At(x, y).a = 255;
    }
    auto& renderer = Object::Create("wedge").AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::Create(Texture::Create(picture), {200, 200});
    auto& outline = renderer.Entity().AddComponent<PolygonCollider2D>();
    EXPECT_TRUE(outline.OverlapPoint({-0.8f, 0.5f}));
    EXPECT_TRUE(outline.OverlapPoint({0.5f, -0.8f}));
    EXPECT_FALSE(outline.OverlapPoint({0.5f, 0.5f}));

    auto& box = renderer.Entity().AddComponent<BoxCollider2D>();
    box.SetAutoTiling(true);
    renderer.drawMode = DrawMode::kTiled;
    EXPECT_FALSE(box.OverlapPoint({4, 0}));
    // A width of 10 brings the box's edge to x = 5, past the tested point, without a call on the
    // collider.
    renderer.size = {10, 1};
    EXPECT_TRUE(box.OverlapPoint({4, 0}));
}

TEST_F(PhysicsTest, ABodySlidesOnItsOwnLaneOnly) {
    auto& upperLane = Box("upper", {0, 0}, {40, 0.2f});
    // The corner at (3, -2.5) makes this lane concave, so it consists of several convex pieces.
    // The sled has to slide across their seams without being caught.
    Polygon({{-1, -2}, {3, -2}, {20, -2}, {20, -3}, {3, -2.5f}, {-1, -3}});
    auto& sled = Box("sled", {0, 0.7f});
    sled.Entity().SetLocalScale({-1, 1, 1});
    IgnoreCollision(upperLane, sled);
    auto& body = sled.Entity().AddComponent<Rigidbody2D>();
    body.velocity = {5, -2.5f};
    body.gravityScale = 0.1f;
    body.freezeRotation = true;
    RunSeconds(2);
    // The sled fell through the ignored upper lane and rests on the lower one: -2 plus half its
    // height.
    EXPECT_NEAR(sled.Entity().Position().y, -1.5f, 0.03f);
    EXPECT_GT(sled.Entity().Position().x, 7);
    EXPECT_EQ(sled.Entity().LocalRotation(), kNoRotation);

    IgnoreCollision(sled, upperLane, false);
    sled.Entity().SetPosition({0, 0.7f, 0});
    RunSeconds(1);
    // The pair was named the other way round, yet the upper lane carries the sled again: its top
    // at 0.1 plus 0.5.
    EXPECT_NEAR(sled.Entity().Position().y, 0.6f, 0.03f);

    DestroyNow(body);
    const Vec3 left = sled.Entity().Position();
    RunSeconds(0.2f);
    EXPECT_EQ(sled.Entity().Position(), left);
}

TEST_F(PhysicsTest, ABodyTurnsAboutItsMiddleAndAKinematicOnePushesThroughWalls) {
    // The arm's collider lies beside its object's origin, so turning moves the origin.
    auto& arm = Box("arm", {0, 0});
    arm.SetOffset({2, 0});
    auto& spinning = arm.Entity().AddComponent<Rigidbody2D>();
    spinning.gravityScale = 0;
    spinning.angularVelocity = 90;

    auto& ram = Box("ram", {-5, -10});
    auto& driven = ram.Entity().AddComponent<Rigidbody2D>();
    driven.bodyType = BodyType::kKinematic;
    driven.velocity = {2, 0};
    Box("wall", {-3, -10}, {1, 4});
    auto& crate = Box("crate", {0, -10});
    crate.Entity().AddComponent<Rigidbody2D>().gravityScale = 0;

    RunSeconds(1);
    EXPECT_NEAR(arm.Entity().EulerAngles().z, 90, 0.5f);
    EXPECT_TRUE(Near(arm.WorldBounds().Center(), {2, 0}, 0.01f));
    // The middle stays at (2, 0), and the origin, once 2 to the left of it, has turned by 90
    // degrees to 2 below it.
    EXPECT_TRUE(Near(arm.Entity().Position(), {2, -2}, 0.01f));
    EXPECT_NEAR(spinning.angularVelocity, 90, 0.5f);

    RunSeconds(2);
    EXPECT_TRUE(Near(ram.Entity().Position(), {1, -10}, 0.01f));
    // After 3 seconds at speed 2 the ram is at x = 1, with its front at 1.5, so the crate's middle
    // must be near 2 or beyond.
    EXPECT_GT(crate.Entity().Position().x, 1.9f);
    EXPECT_NEAR(crate.Entity().Position().y, -10, 0.01f);
}

/// A unit box that counts how often its outline is worked out.
class CountedBox final : public Collider2D {
public:
    struct Count {
        int shapings = 0;
    };
    // LocalFigure is const, so the count is kept outside the box, where the boxes share it.
    static int& Shapings() { return Service<Count>().shapings; }

private:
    Figure LocalFigure() const override {
        ++Shapings();
        return Figure::Box(Bounds::Around(Vec2(0), Vec2(1)));
    }
};

TEST_F(PhysicsTest, QueriesStayCheapAmongAFewHundredCollidersThatMove) {
    constexpr int kColumns = 20, kRows = 15, kFrames = 30;
    std::vector<Ref<Object>> boxes;
    for (int i = 0; i < kColumns * kRows; ++i) {
        Object& box = Object::Create("box");
        box.AddComponent<CountedBox>();
        box.SetPosition({i % kColumns * 2, i / kColumns * 2, 0});
        boxes.emplace_back(box);
    }
    EXPECT_EQ(RaycastAll({0, 100}, kDown).size(), std::size_t{kRows});
    // Read after a first query, so that the shaping each new box needs is already counted.
    const int shapings = CountedBox::Shapings();

    std::chrono::steady_clock::duration spent{};
    int queries = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float sway = frame % 2 == 0 ? 0.1f : -0.1f;  // Every box moves in every frame, and stays in its column.
        for (const Ref<Object>& box : boxes) box->SetPosition(box->Position() + Vec3(sway, 0, 0));
        const auto start = std::chrono::steady_clock::now();
        for (int column = 0; column < kColumns; ++column) {
            const float x = static_cast<float>(column * 2);
            EXPECT_EQ(RaycastAll({x, 100}, kDown).size(), std::size_t{kRows});
            // Odd frames bring the boxes back to x, and x - 0.1 is still well within their half
            // width of 0.5.
            EXPECT_EQ(OverlapPointAll({x + sway, static_cast<float>(frame % kRows * 2)}).size(), 1u);
            queries += 2;
        }
        spent += std::chrono::steady_clock::now() - start;
        RunFrames();
    }
    EXPECT_EQ(CountedBox::Shapings(), shapings) << "moving a collider must not work out its outline again";
    // An average over 30 * 20 * 2 = 1200 queries. Moving the boxes and running the frames are not
    // timed.
    EXPECT_LT(spent / queries, std::chrono::milliseconds(1));
}

// Writes arrivals and departures down in order, as + or - and a name. Stays are just counted,
// since their number depends on the frames run.
struct Doorman final : TriggerListener {
    std::string heard;
    int stays = 0;

    void OnTriggerEnter(Collider2D& other) override { heard += "+" + other.Entity().Name(); }
    void OnTriggerStay(Collider2D&) override { ++stays; }
    void OnTriggerExit(Collider2D& other) override { heard += "-" + other.Entity().Name(); }
};

TEST_F(PhysicsTest, ATriggerReportsCollidersWithOrWithoutABody) {
    auto& zone = Box("zone", {0, 0});
    auto& doorman = zone.Entity().AddComponent<Doorman>();
    Object &a = Box("a", {0, 0}).Entity(), &b = Box("b", {5, 0}).Entity();
    // This box overlaps the zone throughout, yet must never turn up in what the doorman heard.
    IgnoreCollision(zone, Box("ignored", {0, 0}));
    RunFrames(4);
    EXPECT_EQ(doorman.heard, "");

    zone.SetTrigger(true);
    RunFrames(4);
    EXPECT_GT(doorman.stays, 0);
    b.SetPosition({0.5f, 0, 0});
    a.SetActive(false);
    RunFrames(4);
    DestroyNow(b);
    RunFrames(4);
    // Box a lay inside before the zone became a trigger and is still reported as entering.
    // Deactivating it brings an exit, while destroying b brings none.
    EXPECT_EQ(doorman.heard, "+a-a+b");

    auto& rider = Box("rider", {-3, 0}).Entity().AddComponent<Rigidbody2D>();
    rider.bodyType = BodyType::kKinematic;
    rider.velocity = {6, 0};
    RunSeconds(1);
    // The rider travels from x = -3 to 3 and overlaps the zone between -1 and 1, so it both enters
    // and leaves within the second.
    EXPECT_EQ(doorman.heard, "+a-a+b+rider-rider");
}

}  // namespace
}  // namespace rt::physics
