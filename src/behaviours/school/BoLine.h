#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// One chalk stroke on the blackboard: a line through the points the finger passed, in the stroke's own space.
class BoLine final : public BaseBehaviour {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<Rigidbody2D> rigidBody;
    int pointCount = 0;
    float pointsMinDistance = 0.1f;  ///< A point closer than this to the last one is left out.

    void Fields(FieldVisitor& field) override {
        field("lineRenderer", lineRenderer);
        field("rigidBody", rigidBody);
        field("pointCount", pointCount);
        field("pointsMinDistance", pointsMinDistance);
    }

    /// A point in the stroke's space; its z is dropped.
    void AddPoint(Vec3 point);
    /// The last point; the origin while there is none.
    Vec3 GetLastPoint() const;
    /// Off, the body is kinematic and goes only where it is put.
    void UsePhysics(bool on);
    void SetLineColor(const Gradient& gradient);
    void SetPointsMinDistance(float distance) { pointsMinDistance = distance; }
    void SetLineWidth(float width);
};

}  // namespace rt
