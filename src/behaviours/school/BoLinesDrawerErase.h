#pragma once

#include <cstdint>

#include "behaviours/school/BoLinesDrawer.h"
#include "engine/render/Gradient.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The blackboard's eraser: dragged over the board, it rubs the chalk out by drawing a wide stroke in the board's own
/// colour under its pad.
class BoLinesDrawerErase final : public BaseBehaviour {
public:
    Ref<Object> transDrawPos;  ///< The pad: where it rubs.
    Ref<Object> goTouch;
    std::int64_t blackboardId = 0;  ///< The template of the board it works on.
    Gradient blackboardColor;
    float eraseWidth = 0.3f;
    Ref<BoLinesDrawer> linesDrawer;  ///< The first board of `blackboardId` in the room.

    void Fields(FieldVisitor& field) override {
        field("transDrawPos", transDrawPos);
        field("goTouch", goTouch);
        field("blackboardId", blackboardId);
        field("blackboardColor", blackboardColor);
        field("eraseWidth", eraseWidth);
    }

private:
    void OnCreate() override;
    void OnStart() override { FindBoard(); }
    void FindBoard();
    void OnDragBegin();
    void OnUpdateDrag();
    void OnDragEnd();
};

}  // namespace rt
