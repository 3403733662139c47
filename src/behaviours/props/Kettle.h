#pragma once

#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The watering can of the planting pits: held, it tips forward and pours, and a pit below its spout grows what it
/// holds.
class Kettle final : public BaseBehaviour {
public:
    Ref<Object> water;  ///< The stream of drops, hidden until the can is picked up.
    Ref<Object> goTouch;
    Ref<Collider2D> colid;  ///< The spout's reach, cast downward.

    void Fields(FieldVisitor& field) override {
        field("water", water);
        field("goTouch", goTouch);
        field("colid", colid);
    }

private:
    static constexpr float kTiltDegrees = 30;
    /// How far below the spout a pit is watered.
    static constexpr float kReach = 10;

    void OnCreate() override;
    void StartPouring();
    void StopPouring();
    void Pour();
};

}  // namespace rt
