#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class Unit;

/// The fruit of a unit: child parts that a press picks, each giving a new unit of its kind. When the last one is
/// picked the unit vanishes and its other form, if it has one, takes its place.
class FunctionComponent final : public BaseBehaviour {
public:
    Ref<Unit> ThisGame;                  ///< The unit's own `Unit`.
    std::int64_t TargetID = 0;           ///< What the mount armed last gives.
    std::vector<Ref<Object>> MountGame;  ///< The fruit still to pick.

    /// Makes `mount` a shown, pickable fruit that gives a unit of asset `target`.
    void AddMountGame(Object& mount, std::int64_t target);

private:
    void OnCreate() override;
    void Pick(Object& mount, std::int64_t target);
    void Vanish();
};

}  // namespace rt
