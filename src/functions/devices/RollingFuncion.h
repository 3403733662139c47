#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A roll-down shutter over a shop window: it comes down when the window is emptied and goes up again as soon as
/// something is put back.
class RollingFuncion final : public BaseBehaviour {
public:
    Ref<Animator> PlayAni;  ///< State "0" rolls it down, "1" rolls it up.
    Ref<Collider2D> drag;   ///< Touched only while it is up.
    bool isOpen = false;    ///< It is down: the window behind is empty.

    void Fields(FieldVisitor& field) override {
        field("PlayAni", PlayAni);
        field("drag", drag);
        field("isOpen", isOpen);
    }

    /// The window is empty.
    void ListenCount();
    /// Something lies in the window.
    void ListenClose();

    /// Lets the shutter of the unit follow the count of what lies on each of the unit's surfaces; it comes down at once
    /// when nothing lies on any of them.
    static void FollowSurfaces(Object& unit);
};

}  // namespace rt
