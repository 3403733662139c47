#pragma once

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// A basketball hoop: a ball laid in it rolls round the rim, drops through the net and falls out below.
class BasketballHoop final : public BaseBehaviour {
public:
    Ref<PlatformComponent> platformComponent;  ///< The hoop.

    void Fields(FieldVisitor& field) override { field("platformComponent", platformComponent); }

    void AddToPlatform(Unit& ball, PlatformComponent& hoop);

private:
    void OnCreate() override;
};

}  // namespace rt
