#pragma once

#include "behaviours/school/BoLine.h"
#include "engine/render/Gradient.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The blackboard: a finger dragged over it draws a chalk stroke, which stays on the board; pressing the board holds
/// the room still, so that the finger draws instead of panning.
class BoLinesDrawer final : public BaseBehaviour {
public:
    Ref<Object> linePrefab;  ///< The stroke, copied for each one: an object with a `BoLine`.
    Ref<Object> blackboard;  ///< The board's touch object, with its collider; strokes become its children.
    Gradient lineColor, currentColor;
    float linePointsMinDistance = 0.1f;
    float lineWidth = 0.1f, currentWidth = 0.1f;
    Ref<BoLine> currentLine;  ///< The stroke being drawn.

    void Fields(FieldVisitor& field) override {
        field("linePrefab", linePrefab);
        field("blackboard", blackboard);
        field("lineColor", lineColor);
        field("currentColor", currentColor);
        field("linePointsMinDistance", linePointsMinDistance);
        field("lineWidth", lineWidth);
        field("currentWidth", currentWidth);
    }

    /// A new stroke on the board, in the current colour and width.
    void BeginDraw();
    /// Adds a point of the world to the stroke, unless it lies within twice the line width of the board's edge, or
    /// within half the stroke's own width when that is more.
    void Draw(Vec3 point);
    /// The stroke stays when it has two points or more; a mere touch leaves nothing.
    void EndDraw();

private:
    void OnStart() override;
    void DrawAtPointer();
};

}  // namespace rt
