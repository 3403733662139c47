#pragma once

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"

// The parts of a unit that the surface rules measure, found through its named references.
namespace rt::unit_parts {

/// The component of the object that the unit's table lists under `key`; nothing when the key or the part is missing.
template <class T>
Ref<T> PartOf(const Object& unit, std::string_view key) {
    const Ref<NamedReferences> table = unit.GetComponent<NamedReferences>();
    if (!table || !table->ContainsKey(key)) return nullptr;
    const Ref<Object> part = table->GetObject(key).As<Object>();
    return part ? part->GetComponent<T>() : nullptr;
}

/// The collider that takes the unit's touch; its bounds are the unit's outline for the surface rules.
inline Ref<Collider2D> DragCollider(const Object& unit) { return PartOf<Collider2D>(unit, "drag"); }
inline Ref<SpriteRenderer> Sprite(const Object& unit) { return PartOf<SpriteRenderer>(unit, "sprite"); }

/// A length measured on the unit as it would be at scale 1: a picked-up unit is still grown when it is let go.
/// A mirrored unit is as wide as an unmirrored one, and one shrunk to nothing keeps the length measured.
inline float Unscaled(float length, float scale) { return std::abs(scale) > 0 ? length / std::abs(scale) : length; }

/// How far above its origin the unit's foot lies, the bottom of its outline, as the unit stands at its own size; 0
/// for a unit without an outline.
inline float FootHeight(const Object& unit) {
    const Ref<Collider2D> outline = DragCollider(unit);
    if (!outline) return 0;
    const Bounds own = outline->WorldBounds();
    const float scaleY = unit.LocalScale().y;
    return Unscaled(own.Center().y - unit.Position().y, scaleY) - Unscaled(own.Size().y, scaleY) / 2;
}

/// The unit's kind, after the unit table has had its say.
inline int TypeOf(const Unit& unit) {
    const Ref<ItemStateComponent> state = unit.GetComponent<ItemStateComponent>();
    return state ? state->type : 0;
}

/// The template id, which is wider than the one that `Unit` keeps.
inline std::int64_t TemplateIdOf(const Unit& unit) {
    const Ref<Item> item = unit.GetItem();
    return item ? item->assetId : unit.assetId;
}

/// `Unit::Init` gives every unit of the character kind its rig, so the kind tells a character.
inline bool IsCharacter(const Unit& unit) { return TypeOf(unit) == ItemType::kCharacter; }

}  // namespace rt::unit_parts
