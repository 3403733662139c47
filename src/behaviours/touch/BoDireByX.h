#pragma once

#include <vector>

#include "behaviours/touch/Facing.h"
#include "behaviours/touch/TouchSubscription.h"
#include "engine/scene/Component.h"

namespace rt {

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
