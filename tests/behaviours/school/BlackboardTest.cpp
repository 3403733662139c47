/*
 * Checks that chalk strokes and eraser strokes land where they were drawn, keep off the board's
 * edge and use the right colour and width. The fixture wires a drawer to a board and to a stroke
 * prefab; tests then draw through BeginDraw, Draw and EndDraw, or move an eraser that works
 * through the same drawer. Finished strokes are read back from below the board, with their points
 * turned into world positions. The last test sends touches to the board itself and watches whether
 * the room can still be panned.
 */
#include <gmock/gmock.h>

#include "behaviours/school/BoLine.h"
#include "behaviours/school/BoLinesDrawer.h"
#include "behaviours/school/BoLinesDrawerErase.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/core/Game.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

constexpr Color kChalk{1, 1, 1, 1}, kGreen{0.2f, 0.6f, 0.4f, 1};
constexpr float kChalkWidth = 0.05f, kEraserWidth = 0.4f;

/// A board 6 wide and 3 high round the point (10, 0), in a room that has moved: whatever is drawn must stay where it
/// was drawn on the board.
class BlackboardTest : public EngineTest {
protected:
    BlackboardTest() {
        Object& room = Object::Create("room");
        room.SetPosition({2, 1, 0});
        Object& unit = Object::Create("blackboard", room);
        // The unit wakes only when the drawer has its prefab, board, colours and widths.
        unit.SetActive(false);
        unit.SetPosition({10, 0, 0});
        Object& area = Object::Create("board", unit);
        area.AddComponent<BoxCollider2D>().SetSize({6, 3});
        board = area.AddComponent<ObjectStateComponent>();
        // The prefab hangs beside the board and not below it, so Strokes does not count it.
        Object& stroke = Object::Create("stroke", unit);
        stroke.SetActive(false);
        BoLine& line = stroke.AddComponent<BoLine>();
        line.lineRenderer = stroke.AddComponent<LineRenderer>();
        drawer = unit.AddComponent<BoLinesDrawer>();
        drawer->linePrefab = stroke;
        drawer->blackboard = area;
        // The current colour and width start equal to the chalk's own, and the eraser test expects
        // them to be back at these values once the rubbing ends.
        drawer->lineColor = drawer->currentColor = Gradient::Solid(kChalk);
        drawer->lineWidth = drawer->currentWidth = kChalkWidth;
        drawer->linePointsMinDistance = 0.1f;
        unit.SetActive(true);
        RunFrames();
    }

    /// The strokes on the board, oldest first.
    std::vector<Ref<BoLine>> Strokes() const { return board->Entity().GetComponentsInChildren<BoLine>(); }
    /// A stroke through these points of the world.
    void Stroke(std::initializer_list<Vec2> points) {
        drawer->BeginDraw();
        for (const Vec2 point : points) drawer->Draw({point, 0});
        drawer->EndDraw();
    }
    /// The world points of a stroke.
    static std::vector<Vec2> Points(const BoLine& line) {
        // The renderer's points are local to the stroke, which lets them move with the board, so
        // they are transformed before they are compared with finger positions.
        std::vector<Vec2> world;
        for (const Vec3 point : line.lineRenderer->points) world.push_back(line.Entity().TransformPoint(point));
        return world;
    }

    Ref<ObjectStateComponent> board;
    Ref<BoLinesDrawer> drawer;
};

TEST_F(BlackboardTest, AStrokeKeepsItsPointsWhereTheFingerWasAndSkipsThoseTooCloseToTheLast) {
    // With a least distance of 0.1, the second point is dropped at 0.05 from the first and the
    // fourth at 0.09 from the third. The last is about 0.7 away and stays, which leaves three.
    Stroke({{10, 0}, {10.05f, 0}, {10.5f, 0}, {10.5f, 0.09f}, {11, 0.5f}});
    ASSERT_EQ(Strokes().size(), 1u);
    const BoLine& line = *Strokes().front();
    EXPECT_EQ(line.pointCount, 3);
    const std::vector<Vec2> points = Points(line);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(Near(points[0], {10, 0}));
    EXPECT_TRUE(Near(points[1], {10.5f, 0}));
    EXPECT_TRUE(Near(points[2], {11, 0.5f}));
    EXPECT_EQ(line.lineRenderer->gradient, Gradient::Solid(kChalk));
    EXPECT_FLOAT_EQ(line.lineRenderer->startWidth, kChalkWidth);
    EXPECT_FLOAT_EQ(line.lineRenderer->endWidth, kChalkWidth);

    // The board moves with the room, and the stroke with it.
    board->Entity().Parent()->Parent()->SetPosition({-3, 1, 0});
    // The room went from x 2 to x -3, so the point drawn at x 10 is now 5 further left.
    EXPECT_TRUE(Near(Points(line)[0], {5, 0}));
}

TEST_F(BlackboardTest, ATouchLeavesNothingAndPointsNearTheEdgeAreLeftOut) {
    Stroke({{10, 0}});
    // The second point is 0.02 from the first and is skipped, so this stroke has a single point as
    // well.
    Stroke({{10, 0}, {10.02f, 0}});
    RunFrames();
    EXPECT_TRUE(Strokes().empty()) << "a single point is no stroke";

    // The board spans 7..13 and -1.5..1.5; chalk keeps twice its width, 0.1, from each edge.
    const struct {
        Vec2 point;
        bool kept;
    } points[] = {
        {{12.85f, 0}, true}, {{12.95f, 0}, false}, {{7.15f, 1}, true},    {{7.05f, 1}, false},
        {{10, 1.39f}, true}, {{10, 1.45f}, false}, {{10, -1.45f}, false}, {{14, 0}, false},
    };
    // Chalk is thus taken from 7.1 to 12.9 across and from -1.4 to 1.4 up. Each stroke starts at
    // the board's centre, far from every tested point, so the distance rule plays no part and a
    // count of 2 means that the point was kept.
    for (const auto& [point, kept] : points) {
        drawer->BeginDraw();
        drawer->Draw({10, 0, 0});
        drawer->Draw({point, 0});
        // Counted before EndDraw, while the stroke is still the current one.
        EXPECT_EQ(drawer->currentLine->pointCount, kept ? 2 : 1) << point.x << " " << point.y;
        drawer->EndDraw();
    }
}

TEST_F(BlackboardTest, TheEraserDrawsWideInTheBoardsColourWithoutSpillingOverTheEdgeAndGivesTheChalkBack) {
    Object& eraserObject = Object::Create("eraser");
    eraserObject.SetActive(false);
    ObjectStateComponent& grip = Object::Create("drag", eraserObject).AddComponent<ObjectStateComponent>();
    Object& pad = Object::Create("pad", eraserObject);
    BoLinesDrawerErase& eraser = eraserObject.AddComponent<BoLinesDrawerErase>();
    // The pad sits at the eraser's own origin, so moving the eraser puts the pad at the same
    // point.
    eraser.transDrawPos = pad;
    eraser.goTouch = grip.Entity();
    eraser.blackboardColor = Gradient::Solid(kGreen);
    eraser.eraseWidth = kEraserWidth;
    eraser.linesDrawer = drawer;
    eraserObject.SetActive(true);

    Stroke({{9, 0}, {11, 0}});
    grip.DragBegin();
    for (const Vec2 at : {Vec2(9, 0), Vec2(10, 0), Vec2(11, 0), Vec2(12.9f, 0), Vec2(12.75f, 0.2f)}) {
        // The eraser moves first, so that the update draws at the new place.
        eraserObject.SetPosition({at, 0});
        grip.UpdateDrag();
    }
    grip.DragEnd();
    // Rubbing adds a stroke in the board's colour over the chalk and takes none away, so there are
    // two and the eraser's is the last.
    ASSERT_EQ(Strokes().size(), 2u);
    const BoLine& rubbed = *Strokes().back();
    EXPECT_EQ(rubbed.lineRenderer->gradient, Gradient::Solid(kGreen));
    EXPECT_FLOAT_EQ(rubbed.lineRenderer->startWidth, kEraserWidth);
    // Its half width, 0.2, keeps it off the frame: 12.9 is too near the edge at 13, 12.75 is not.
    EXPECT_EQ(rubbed.pointCount, 4);
    EXPECT_EQ(drawer->currentColor, Gradient::Solid(kChalk));
    EXPECT_FLOAT_EQ(drawer->currentWidth, kChalkWidth);

    Stroke({{9, 1}, {11, 1}});
    EXPECT_EQ(Strokes().back()->lineRenderer->gradient, Gradient::Solid(kChalk)) << "chalk again";
}

TEST_F(BlackboardTest, PressingTheBoardHoldsTheRoomStillUntilTheFingerLifts) {
    WolrdMoveComponent& panning = Game::Scene().AddComponent<WolrdMoveComponent>();
    // Panning must run beforehand, or finding it stopped after the press would prove nothing.
    ASSERT_TRUE(panning.IsRun());
    board->Down();
    EXPECT_FALSE(panning.IsRun());
    board->DragBegin();
    EXPECT_TRUE(drawer->currentLine);
    EXPECT_FALSE(panning.IsRun());
    // The touch ends here without a DragEnd, so None alone must let the room move again.
    board->None();
    EXPECT_TRUE(panning.IsRun());
}

}  // namespace
}  // namespace rt
