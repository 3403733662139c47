#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A billiard ball's motion: what the table makes it do each frame, and the balls it has struck in this one.
class ObjectPhysicsComponent final : public BaseBehaviour {
public:
    bool inertia = false;    ///< It may be struck and roll: set on a table, cleared in a pocket.
    Vec2 speed{0};           ///< World units a second.
    Ref<Collider2D> colid;   ///< Its contact circle.
    Event<> UpdateCallBack;  ///< Run every frame; the table hangs the rolling in here.
    std::vector<Ref<ObjectPhysicsComponent>> listOtherPhysics;  ///< Struck during this frame.

    void Fields(FieldVisitor& field) override {
        field("inertia", inertia);
        field("colid", colid);
    }

    /// Whether this ball has already struck `other` in this frame.
    bool HasStruck(const ObjectPhysicsComponent& other) const;

private:
    void OnUpdate() override { UpdateCallBack(); }
    // After every update of the frame, so that each pair of balls meets once a frame whoever rolls first.
    void OnLateUpdate() override { listOtherPhysics.clear(); }
};

}  // namespace rt
