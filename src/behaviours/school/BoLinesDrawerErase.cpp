/*
 * Makes the eraser draw through the blackboard's own `BoLinesDrawer`. It lends that drawer its
 * colour and width for the length of a drag, feeds it the pad's position, and then puts the chalk
 * settings back.
 */
#include "behaviours/school/BoLinesDrawerErase.h"

#include "behaviours/touch/TouchSubscription.h"
#include "framework/units/UnitManager.h"

namespace rt {

void BoLinesDrawerErase::OnCreate() {
    touch::Subscribe(goTouch, ObjectStateType::kDragBegin, {this, &BoLinesDrawerErase::OnDragBegin});
    touch::Subscribe(goTouch, ObjectStateType::kUpdateDrag, {this, &BoLinesDrawerErase::OnUpdateDrag});
    touch::Subscribe(goTouch, ObjectStateType::kDragEnd, {this, &BoLinesDrawerErase::OnDragEnd});
}

void BoLinesDrawerErase::FindBoard() {
    const Ref<Unit> board = UnitManager::Inst ? UnitManager::Inst->GetUnitByAsset(blackboardId) : nullptr;
    linesDrawer = board ? board->GetComponent<BoLinesDrawer>() : nullptr;
}

void BoLinesDrawerErase::OnDragBegin() {
    // A board that came into the room after the eraser is found at its first use.
    if (!linesDrawer) FindBoard();
    if (!linesDrawer) return;
    // Both settings must be in place before `BeginDraw`, which copies them into the new stroke.
    linesDrawer->currentColor = blackboardColor;
    linesDrawer->currentWidth = eraseWidth;
    linesDrawer->BeginDraw();
}

void BoLinesDrawerErase::OnUpdateDrag() {
    if (linesDrawer && transDrawPos) linesDrawer->Draw(transDrawPos->Position());
}

void BoLinesDrawerErase::OnDragEnd() {
    if (!linesDrawer) return;
    // The drawer returns to its chalk defaults, not to whatever was current before the drag. The
    // finished stroke keeps its look, having received it at the start.
    linesDrawer->currentColor = linesDrawer->lineColor;
    linesDrawer->currentWidth = linesDrawer->lineWidth;
    linesDrawer->EndDraw();
}

}  // namespace rt
