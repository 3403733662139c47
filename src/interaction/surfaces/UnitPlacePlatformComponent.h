#pragma once

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// On a unit that offers surfaces: the surface that the unit itself was last laid on.
class UnitPlacePlatformComponent final : public BaseBehaviour {
public:
    Ref<Unit> unit;
    Ref<PlatformComponent> parent;  ///< Kept after `Remove`, until the next `Add` or `Reset`.

    /// Before the unit goes back to its pool: takes it off its surface and out of every parent, keeping its place in
    /// the world. What it carries goes back to the pools with it, except characters, which are set down in the room.
    void Reset();

private:
    void OnCreate() override { unit = GetComponent<Unit>(); }
    Ref<Unit> OwnUnit();
    void ClearLoad();
};

}  // namespace rt
