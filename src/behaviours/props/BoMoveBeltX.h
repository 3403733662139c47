#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rt {

class PlatformComponent;
class Unit;

/// A plain conveyor: whatever lies on its surface moves sideways each frame until it is past `endX`.
class BoMoveBeltX final : public Component {
public:
    Ref<PlatformComponent> platformComponent;
    float endX = 0;
    float speed = 0;                  ///< Local x a frame.
    std::vector<Ref<Unit>> listUnit;  ///< In the order laid; a unit laid twice is listed twice.

    void Fields(FieldVisitor& field) override {
        field("platformComponent", platformComponent);
        field("endX", endX);
        field("speed", speed);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Laid(Unit& unit, PlatformComponent&);
    void TakenOff(Unit& unit, PlatformComponent&);
};

}  // namespace rt
