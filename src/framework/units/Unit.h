#pragma once

#include "framework/core/BaseBehaviour.h"
#include "framework/units/Item.h"

namespace rt {

/// A live item or character: the component on the top object of every instance that `UnitManager` hands out.
class Unit final : public BaseBehaviour {
public:
    int volume = 0;
    Ref<Object> dock;  ///< Its own object, once it has been updated.
    Ref<ItemStateComponent> stateComponent;
    Ref<Object> target;  ///< Its own object, once it has been active.
    int Id = 0;          ///< The engine id of its object, once it has been active: its key in `UnitManager`.
    int assetId = 0;     ///< The template id.

    /// Gives a fresh unit the touch, drag and kind components that it needs; `isDrag` lets the player move it about.
    /// Runs again harmlessly on a recycled unit.
    void Init(bool isDrag);
    /// Registers every collider below the unit with `UnitManager`, so that a touch on one finds the unit.
    void CreateChildComponents();
    /// Before the unit goes back to its pool: takes it off its surface, and clears what it carries.
    void ResetPlatform();

    /// The template's data component.
    Ref<Item> GetItem() const { return GetComponent<Item>(); }

    Vec3 Position() const { return Entity().Position(); }
    void SetPosition(Vec3 position) { Entity().SetPosition(position); }
    Vec3 LocalPosition() const { return Entity().LocalPosition(); }
    void SetLocalPosition(Vec3 position) { Entity().SetLocalPosition(position); }
    Quat Rotation() const { return Entity().Rotation(); }
    void SetRotation(Quat rotation) { Entity().SetRotation(rotation); }
    Vec3 LocalScale() const { return Entity().LocalScale(); }
    void SetLocalScale(Vec3 scale) { Entity().SetLocalScale(scale); }

private:
    void OnCreate() override;
    void OnStart() override { dock = Entity(); }
};

}  // namespace rt
