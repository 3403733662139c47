#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// A ski slope: neither it nor anything laid on it blocks what slides by, so sledges run through it all.
class BoSki final : public BaseBehaviour {
public:
    /// Makes every collider of the unit, switched off or not, a trigger.
    void AddToPlatform(Unit& laid, PlatformComponent& slope);
    /// Gives them back what they were before, so that a unit's own triggers stay triggers.
    void RemoveByPlatform(Unit& taken, PlatformComponent& slope);

private:
    /// Each laid unit's colliders, by the unit's object id, and whether each was a trigger before it was laid.
    std::map<int, std::vector<std::pair<Ref<Collider2D>, bool>>> wereTriggers_;

    void OnCreate() override;
};

}  // namespace rt
