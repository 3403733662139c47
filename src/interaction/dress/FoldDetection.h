#pragma once

#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {

/// The drop of garments, which unit set-up gives them in place of the default drop: a garment's hanging form that
/// comes to rest on the floor, or on a surface that does not list it, is folded up where it lies. A rail or hook that
/// lists garments keeps them hanging, and a waste bin takes them as they are.
class FoldDetection final : public ObjectDragRealComponent {
public:
    /// The garment's folded form takes the place of its hanging form; any other unit stays as it is.
    void OnExecute(Unit& unit);

    void layDownPlatformAction(PlatformComponent& platformComponent) override;
    void layDownFloorAction() override { OnExecute(OwnUnit()); }
    void layDownLimitAction() override { OnExecute(OwnUnit()); }

private:
    /// Whether the surface belongs to a waste bin, which takes a garment as it is.
    static bool InWasteBin(const PlatformComponent& surface);
};

}  // namespace rt
