/*
 * Turns drags on the blackboard into strokes. The start of a drag copies the prefab into
 * `currentLine`, each update adds a point to it, and the end keeps or destroys it and clears the
 * reference. The eraser calls the same three steps from outside, so `currentLine`, `currentColor`
 * and `currentWidth` are shared between both ways of drawing.
 */
#include "behaviours/school/BoLinesDrawer.h"

#include <algorithm>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "interaction/touch/InputHelper.h"

namespace rt {
namespace {

void SetPanning(bool on) {
    if (WolrdMoveComponent::Inst) WolrdMoveComponent::Inst->SetIsRun(on);
}

/// Away from the middle of the box by `distance` on each axis.
Vec2 PushedOut(Vec2 point, const Bounds& bounds, float distance) {
    // Around a middle of (0, 0), the point (1, -1) with distance 0.2 becomes (1.2, -1.2).
    const Vec2 middle = bounds.Center();
    return {point.x >= middle.x ? point.x + distance : point.x - distance,
            point.y >= middle.y ? point.y + distance : point.y - distance};
}

}  // namespace

void BoLinesDrawer::OnStart() {
    // Panning is switched off on press and back on in the `kNone` state, independently of whether
    // a stroke was begun.
    touch::Subscribe(blackboard, ObjectStateType::kNone, {this, [] { SetPanning(true); }});
    touch::Subscribe(blackboard, ObjectStateType::kDown, {this, [] { SetPanning(false); }});
    touch::Subscribe(blackboard, ObjectStateType::kDragBegin, {this, &BoLinesDrawer::BeginDraw});
    touch::Subscribe(blackboard, ObjectStateType::kUpdateDrag, {this, &BoLinesDrawer::DrawAtPointer});
    touch::Subscribe(blackboard, ObjectStateType::kDragEnd, {this, &BoLinesDrawer::EndDraw});
}

void BoLinesDrawer::BeginDraw() {
    if (!linePrefab || !blackboard) return;
    Object& stroke = Instantiate(*linePrefab, Entity());
    stroke.SetActive(true);
    currentLine = stroke.GetComponent<BoLine>();
    // A copy without a `BoLine` is useless and is destroyed; `currentLine` is then null, so the
    // rest of the drag does nothing.
    if (!currentLine) {
        Destroy(stroke);
        return;
    }
    stroke.SetPosition(Vec3(0));
    // Colour and width are handed over once, here, so the caller must set them before the stroke
    // begins; later changes affect only later strokes.
    currentLine->SetLineColor(currentColor);
    currentLine->SetPointsMinDistance(linePointsMinDistance);
    currentLine->SetLineWidth(currentWidth);
    stroke.SetParent(*blackboard);
}

void BoLinesDrawer::DrawAtPointer() {
    if (!Camera::Main()) {
        log::Error("摄像机已移除");
        return;
    }
    Draw(InputHelper::GetWorldPoint());
}

void BoLinesDrawer::Draw(Vec3 point) {
    const Ref<Collider2D> board = blackboard ? blackboard->GetComponent<Collider2D>() : nullptr;
    if (!board || !currentLine) return;
    const Bounds bounds = board->WorldBounds();
    log::Debug("{} {}", point.x, point.y);
    // Chalk keeps twice its width from the edge; a wider stroke, the eraser's, keeps at least half its own width, so
    // that its round ends never spill onto the frame.
    const float margin = std::max(2 * lineWidth, currentWidth / 2);
    // The pushed point only probes for the edge. With a line width of 0.1 and a current width of
    // 0.3 the margin is the larger of 0.2 and 0.15, so 0.2.
    const Vec2 pushed = PushedOut(Vec2(point), bounds, margin);
    log::Debug("{} {}", pushed.x, pushed.y);
    if (!board->OverlapPoint(pushed) || !bounds.Contains(pushed)) return;
    // The original point is stored, not the pushed one, after conversion from world space to the
    // stroke's own.
    currentLine->AddPoint(currentLine->Entity().InverseTransformPoint(point));
}

void BoLinesDrawer::EndDraw() {
    if (!currentLine) return;
    if (currentLine->pointCount <= 1) Destroy(currentLine->Entity());
    currentLine = nullptr;
}

}  // namespace rt
