#pragma once

#include <utility>
#include <vector>

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// The surfaces that one unit offers: every `PlatformComponent` below the part it lists as "Platform".
class UnitPlatformComponent final : public BaseBehaviour {
public:
    Ref<Unit> unit;
    Ref<Object> mask;  ///< The part listed as "mask", kept in front of the unit's other parts.
    bool isInitPlatform = false;
    /// By the engine id of each surface's object, in the order of the unit's hierarchy.
    std::vector<std::pair<int, Ref<PlatformComponent>>> dict;

    /// Gathers the surfaces, unless that is done, and tells each which unit offers it. `Unit::Init` calls it.
    void Init();
    /// The surface on the object with that engine id; nothing when the unit offers none there.
    Ref<PlatformComponent> Get(int instanceId) const;
    std::vector<Ref<PlatformComponent>> GetAll() const;

private:
    void OnCreate() override;
    void GatherPlatforms();
};

}  // namespace rt
