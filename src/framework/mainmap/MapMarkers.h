#pragma once

#include <string>

#include "framework/mainmap/Lights.h"
#include "framework/units/Item.h"

// What the main map's templates say about themselves. The map reads them while it builds a section.
namespace rt {

/// A house of the map, and the room that it opens.
class HouseComponent final : public ItemComponent {
public:
    std::string sceneName;

    void Fields(FieldVisitor& field) override { field("sceneName", sceneName); }
};

/// A street light, which the map switches on at night.
class WayLightComponent final : public ItemComponent {
public:
    Ref<LuminComponent> luminCompoent;  ///< Its light.

    void Fields(FieldVisitor& field) override { field("luminCompoent", luminCompoent); }
};

/// The town on the horizon behind a section, whose windows light up at night.
class FarHouseComponent final : public ItemComponent {
public:
    Ref<LuminComponent> luminCompoent;  ///< Its windows.

    void Fields(FieldVisitor& field) override { field("luminCompoent", luminCompoent); }
};

}  // namespace rt
