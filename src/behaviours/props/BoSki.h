#pragma once

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// A ski slope: neither it nor anything laid on it blocks what slides by, so sledges run through it all.
class BoSki final : public BaseBehaviour {
public:
    /// Makes every collider of the unit, switched off or not, a trigger.
    void AddToPlatform(Unit& laid, PlatformComponent& slope);
    /// Makes them all solid again.
    void RemoveByPlatform(Unit& taken, PlatformComponent& slope);

private:
    void OnCreate() override;
};

}  // namespace rt
