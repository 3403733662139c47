#pragma once

#include <cmath>
#include <vector>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/scene/Component.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Turns `target` to face right when `x` has grown since `lastX`, left when it has shrunk.
inline void FaceAlongX(Object& target, float x, float lastX) {
    Vec3 scale = target.LocalScale();
    if (x > lastX) scale.x = std::abs(scale.x);
    if (x < lastX) scale.x = -std::abs(scale.x);
    target.SetLocalScale(scale);
}

/// Turns a part to face the way the finger moves, at each of its touch object's events.
class BoChangeDirectionX final : public BaseBehaviour {
public:
    Ref<Object> goTarget;
    Ref<Object> goTouch;
    ObjectStateType touchType = ObjectStateType::kUp;
    Vec3 lastPos{0};  ///< The finger at the last event, in the world.

    void Fields(FieldVisitor& field) override {
        field("goTarget", goTarget);
        field("goTouch", goTouch);
        field("touchType", touchType);
        field("lastPos", lastPos);
    }

private:
    void OnCreate() override { touch::Subscribe(goTouch, touchType, {this, &BoChangeDirectionX::OnTouch}); }
    void OnTouch() {
        const Vec3 pointer = touch::PointerInWorld();
        if (goTarget) FaceAlongX(*goTarget, pointer.x, lastPos.x);
        lastPos = pointer;
    }
};

/// Turns its own object to face the way it moves, at each of its touch object's events: on `UpdateDrag`, a carried
/// item looks where it is carried.
class BoDireByX final : public Component {
public:
    Ref<Object> goTouch;
    std::vector<ObjectStateType> touchType;  ///< Empty means a tap.
    Vec3 lastPos{0};

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("touchType", touchType);
        field("lastPos", lastPos);
    }

private:
    void OnCreate() override {
        lastPos = Entity().Position();
        touch::SubscribeEach(goTouch, touchType, {this, &BoDireByX::OnTouch});
    }
    void OnTouch() {
        const Vec3 now = Entity().Position();
        FaceAlongX(Entity(), now.x, lastPos.x);
        lastPos = now;
    }
};

}  // namespace rt
