/*
 * Gives a unit its identity on creation and makes it findable by its colliders, each entered in
 * `UnitManager` under the engine id of the object that carries it.
 */
#include "framework/units/Unit.h"

#include <fmt/format.h>

#include "engine/physics/Collider2D.h"
#include "framework/units/TransformHelper.h"
#include "framework/units/UnitManager.h"

namespace rt {

void Unit::OnCreate() {
    target = Entity();
    if (const Ref<Item> item = GetItem()) volume = item->volume;
    Id = Entity().EngineId();
    // Template 12 with engine id 345 is named "12-345-c".
    Entity().SetName(fmt::format("{}-{}-c", assetId, Id));
}

void Unit::CreateChildComponents() {
    const auto hasCollider = [](Object& object) { return static_cast<bool>(object.GetComponent<Collider2D>()); };
    for (const Ref<Object>& child : ObjectTransformHelper::GetChilds(Entity(), hasCollider)) {
        UnitManager::Inst->Add(child->EngineId(), *this);
    }
}

}  // namespace rt
