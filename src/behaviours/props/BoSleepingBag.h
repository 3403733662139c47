#pragma once

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// A sleeping bag: whoever is taken out of it stands up straight again.
class BoSleepingBag final : public BaseBehaviour {
public:
    Ref<PlatformComponent> platformComponent;

    void Fields(FieldVisitor& field) override { field("platformComponent", platformComponent); }

    void OnRomoveByPlatform(Unit& taken, PlatformComponent&) { taken.Entity().SetLocalRotation(kNoRotation); }

private:
    void OnCreate() override;
};

}  // namespace rt
