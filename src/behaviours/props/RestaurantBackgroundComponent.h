#pragma once

#include <vector>

#include "framework/rooms/BackgroundComponent.h"

namespace rt {

/// The restaurant's walls and floor: food or drink dropped on the floor leaves a stain there, tinted with the
/// average colour of its picture. Stains are no units and are not kept with the room.
class RestaurantBackgroundComponent final : public BackgroundComponent {
public:
    Ref<Object> goStain;  ///< A sliced or tiled picture with a collider on the layer "Stain".
    std::vector<Ref<Sprite>> spStainType;

    void Fields(FieldVisitor& field) override {
        BackgroundComponent::Fields(field);
        field("goStain", goStain);
        field("spStainType", spStainType);
    }

    void AddToFloor(Unit& landed) override;
};

}  // namespace rt
