/*
 * Looks up parts, surfaces and template ids on units, parses case parameters and creates units for
 * the pair cases. Missing things come back as null or 0 for the caller to test, while a bad
 * template id throws and so ends the case. PartRenderer and PlatformUnder both build on Part.
 */
#include "functions/interpreters/PairParts.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt::pair {

Ref<Object> Part(const Object& unit, std::string_view key) {
    const Ref<NamedReferences> table = unit.GetComponent<NamedReferences>();
    // The key is checked before the lookup, so a missing table and a missing key both give null.
    return table && table->ContainsKey(key) ? table->GetObject(key).As<Object>() : nullptr;
}

Ref<SpriteRenderer> PartRenderer(const Object& unit, std::string_view key) {
    const Ref<Object> part = Part(unit, key);
    return part ? part->GetComponent<SpriteRenderer>() : nullptr;
}

Ref<PlatformComponent> PlatformUnder(const Object& unit) {
    const Ref<Object> platforms = Part(unit, "Platform");
    return platforms ? platforms->GetComponentInChildren<PlatformComponent>(Inactive::kInclude) : nullptr;
}

Ref<PlatformComponent> FirstPlatform(const Object& unit) {
    const Ref<UnitPlatformComponent> surfaces = unit.GetComponent<UnitPlatformComponent>();
    if (!surfaces) return nullptr;
    const std::vector<Ref<PlatformComponent>> all = surfaces->GetAll();
    return all.empty() ? nullptr : all.front();
}

bool HasActiveChild(const Object& object) {
    const std::vector<Ref<Object>> children = object.Children();
    // This reads the child's own flag, so a child switched on under a hidden parent still counts.
    return std::ranges::any_of(children, [](const Ref<Object>& child) { return child->IsActiveSelf(); });
}

std::int64_t AssetIdOf(const Object& unit) {
    const Ref<Item> item = unit.GetComponent<Item>();
    // The 0 matches no real template the cases compare with, such as the ice block's 4068.
    return item ? item->assetId : 0;
}

std::vector<std::string> Fields(std::string_view parameter) { return Split(parameter, '&'); }

std::int64_t AssetIdIn(std::string_view text, int caseNumber) {
    const std::optional<std::int64_t> id = ParseInt64(text);
    // For example, "abc" with case 5 throws: case 5: "abc" is no template id.
    if (!id) {
        throw MalformedParameter("case " + std::to_string(caseNumber) + ": \"" + std::string(text) +
                                 "\" is no template id");
    }
    return *id;
}

Ref<Unit> NewUnit(std::int64_t assetId, bool draggable) {
    const Ref<Unit> unit = UnitManager::Inst->Create(assetId);
    // Init runs before the caller places the unit or sets its scale.
    if (unit) unit->Init(draggable);
    return unit;
}

}  // namespace rt::pair
