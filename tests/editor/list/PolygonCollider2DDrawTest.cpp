/*
 * Checks that the editor's outline follows a polygon collider. A triangle goes through the load of
 * a named scene, and the points of the line it gets are compared with corners worked out by hand.
 * The same triangle is loaded under two scene names, since the name decides whether a line shows.
 */
#include <gmock/gmock.h>

#include "editor/list/PolygonCollider2DDraw.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

// A quarter turn in floats is not exact, so corners are compared within a small distance.
bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; }

class PolygonCollider2DDrawTest : public EngineTest {
protected:
    /// Loads a scene of that name holding one turned, scaled and moved triangle, and gives the triangle.
    Object& LoadTriangleIn(const std::string& sceneName) {
        Object& layout = Scene::Current().NewTemplate("layout");
        Object& triangle = Object::Create("triangle", layout);
        triangle.SetLocalPosition({2, 3, 5});
        triangle.SetLocalEulerAngles({0, 0, 90});
        triangle.SetLocalScale(Vec3(2));
        // The point {1, 0} doubles to {2, 0}, turns to {0, 2} and moves to {2, 5}. The object's z
        // of 5 must not reach the line.
        triangle.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}, {0, 1}});
        triangle.AddComponent<PolygonCollider2DDraw>();
        Scene::Current().Load(sceneName, layout);
        RunFrames(2);
        return *Scene::Current().Root().Find("triangle");
    }
};

TEST_F(PolygonCollider2DDrawTest, OutlinesTheColliderInRedInTheDeveloperScenesOnly) {
    Object& inBrowser = LoadTriangleIn("Sprites");
    const Ref<LineRenderer> line = inBrowser.GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->IsActiveAndEnabled());
    // From the last point round to it again, moved, turned and scaled with the object, at z 0.
    const Vec3 expected[] = {{0, 3, 0}, {2, 3, 0}, {2, 5, 0}, {0, 3, 0}};
    ASSERT_EQ(line->points.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_TRUE(Near(line->points[i], expected[i])) << i;
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_EQ(line->gradient.Evaluate(0.5f), (Color{1, 0, 0, 1}));

    inBrowser.SetPosition({-1, 0, 0});
    RunFrames();
    EXPECT_TRUE(Near(line->points[1], Vec3(-1, 0, 0))) << "it follows the collider";
    // The offset {1, 0} doubles and turns to {0, 2}, which lifts the corner from {-1, 0} to {-1,
    // 2}.
    inBrowser.GetComponent<PolygonCollider2D>()->SetOffset({1, 0});
    RunFrames();
    EXPECT_TRUE(Near(line->points[1], Vec3(-1, 2, 0))) << "and its offset, turned and scaled with it";

    Object& inGame = LoadTriangleIn("Init");
    const Ref<LineRenderer> none = inGame.GetComponent<LineRenderer>();
    // Either no line at all or a line that is switched off will do.
    EXPECT_FALSE(none && none->IsActiveAndEnabled()) << "the game never shows it";
}

}  // namespace
}  // namespace rt
