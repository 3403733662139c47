/*
 * Checks the geometry that units are measured with, on shapes small enough to work out by hand.
 * The crossing test needs only vectors, while the others build small object trees through the
 * engine fixture. The width tests hang an outline with a collider under a unit, name that unit as
 * its dock, and measure along a resting line at several angles. Those measurements share one
 * outline, so a turn made by one call is still there for the next check.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider2D.h"
#include "framework/units/ColliderPoints.h"
#include "framework/units/MathfHelper.h"
#include "framework/units/TransformHelper.h"
#include "framework/units/UnitHelper.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using UnitGeometryTest = EngineTest;

TEST(MathfHelperTest, OnlyAProperCrossingCounts) {
    struct Case {
        Vec3 a, b, c, d;
        bool crosses;
        Vec3 point;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, true, {1, 0, 0}},
        {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 1, 0}, false, {0, 0, 0}},   // They only touch.
        {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false, {0, 0, 0}},   // Parallel.
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, false, {0, 0, 0}},  // In other planes.
        {{0, 0, 0}, {2, 0, 0}, {3, -1, 0}, {3, 1, 0}, false, {0, 0, 0}},  // Beyond the end.
    };
    for (const Case& test : cases) {
        // It starts away from zero, so the rows that expect {0, 0, 0} also show that a miss
        // overwrites the output.
        Vec3 point{9};
        EXPECT_EQ(MathfHelper::TryGetIntersectPoint(test.a, test.b, test.c, test.d, point), test.crosses);
        EXPECT_TRUE(Near(point, test.point));
    }
    std::vector<Vec3> crossings;
    EXPECT_FALSE(MathfHelper::PolygonIntersect({0, 0, 0}, {1, 0, 0}, {}, crossings));
    const std::vector<Vec3> square = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // The line y = 0 meets the right edge at x = 1 and the left edge at x = -1; the left edge is
    // the one that joins the last point back to the first.
    EXPECT_TRUE(MathfHelper::PolygonIntersect({-2, 0, 0}, {2, 0, 0}, square, crossings));
    EXPECT_THAT(crossings, testing::SizeIs(2));
}

TEST_F(UnitGeometryTest, ABoxMeasuresItsWidthAtItsRestingLine) {
    Object& unit = Object::Create("unit");
    Object& outline = Object::Create("outline", unit);
    outline.AddComponent<BoxCollider2D>().SetSize({2, 1});
    // The outline stays inactive until dock is set, so ColliderPoints first becomes active with
    // its dock in place.
    outline.SetActive(false);
    ColliderPoints& points = outline.AddComponent<ColliderPoints>();
    points.dock = unit;
    outline.SetActive(true);

    EXPECT_NEAR(UnitHelper::GetWidth(points, 0), 2, 1e-4f);
    EXPECT_NEAR(UnitHelper::GetWidth(points), 2, 1e-4f);
    EXPECT_NEAR(UnitHelper::GetWidth(points, 90), 1, 1e-4f) << "turned upright, it stands one wide";
    // Measuring turns the outline itself and leaves it turned: 90 is applied as -90, which reads
    // back as 270.
    EXPECT_NEAR(outline.LocalEulerAngles().z, 270, 1e-3f);
}

TEST_F(UnitGeometryTest, APolygonIsMeasuredAlongTheReachThatItHadBeforeItsTurn) {
    // A wedge, 8 wide at the top and pointed at its foot: its resting line crosses it 4 wide.
    Object& unit = Object::Create("unit");
    Object& outline = Object::Create("outline", unit);
    outline.SetActive(false);
    // The resting line y = 0 lies halfway down the sloping sides, so it cuts them at x = -2 and x
    // = 2.
    outline.AddComponent<PolygonCollider2D>().SetPoints({{-4, 0.5f}, {4, 0.5f}, {0, -0.5f}});
    ColliderPoints& points = outline.AddComponent<ColliderPoints>();
    points.dock = unit;
    outline.SetActive(true);

    EXPECT_NEAR(UnitHelper::GetWidth(points, 0), 4, 1e-4f);
    EXPECT_NEAR(UnitHelper::GetWidth(points, 90), 4, 1e-4f)
        << "its points do not turn, and the line reaches as far as the wedge did before its bounds turned upright";
}

TEST_F(UnitGeometryTest, DescendantsComeDepthFirstEachBeforeItsChildren) {
    Object& root = Object::Create("root");
    Object& a = Object::Create("A", root);
    Object::Create("A1", a).SetActive(false);
    Object::Create("B", root);
    std::vector<std::string> names;
    for (const Ref<Object>& child : ObjectTransformHelper::GetChilds(root)) names.push_back(child->Name());
    EXPECT_THAT(names, testing::ElementsAre("A", "A1", "B"));
    const auto named = [](Object& object) { return object.Name().starts_with("A"); };
    EXPECT_THAT(Model::TransformHelper::GetChilds(root, named), testing::SizeIs(2));
}

}  // namespace
}  // namespace rt
