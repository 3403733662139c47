/*
 * Collects the surfaces below a unit's "Platform" part once, then serves lookups by engine id from
 * that list. OnCreate and Init may come in either order: whichever is first gathers, and the flag
 * turns the other's call into a no-op.
 */
#include "interaction/surfaces/UnitPlatformComponent.h"

#include <algorithm>

#include "framework/assets/NamedReferences.h"

namespace rt {

void UnitPlatformComponent::OnCreate() {
    if (const Ref<NamedReferences> table = GetComponent<NamedReferences>(); table && table->ContainsKey("mask")) {
        // A front part, such as the rim of a basket, is drawn over whatever the unit holds.
        mask = table->GetObject("mask").As<Object>();
        if (mask) mask->SetAsLastSibling();
    }
    GatherPlatforms();
}

void UnitPlatformComponent::GatherPlatforms() {
    if (isInitPlatform) return;
    const Ref<NamedReferences> table = GetComponent<NamedReferences>();
    const Ref<Object> root =
        table && table->ContainsKey("Platform") ? table->GetObject("Platform").As<Object>() : nullptr;
    if (root) {
        for (const Ref<PlatformComponent>& platform :
             root->GetComponentsInChildren<PlatformComponent>(Inactive::kInclude)) {
            const int id = platform->Entity().EngineId();
            // The first surface found for an id is kept, so several on one object give a single
            // entry.
            if (!Get(id)) dict.emplace_back(id, platform);
        }
    }
    // Set even when there was no "Platform" part, so the search is not repeated.
    isInitPlatform = true;
}

void UnitPlatformComponent::Init() {
    GatherPlatforms();
    unit = GetComponent<Unit>();
    for (const Ref<PlatformComponent>& platform : GetAll()) platform->InitUnit();
}

Ref<PlatformComponent> UnitPlatformComponent::Get(int instanceId) const {
    const auto entry = std::ranges::find(dict, instanceId, &decltype(dict)::value_type::first);
    return entry == dict.end() ? nullptr : entry->second;
}

std::vector<Ref<PlatformComponent>> UnitPlatformComponent::GetAll() const {
    std::vector<Ref<PlatformComponent>> all;
    all.reserve(dict.size());
    for (const auto& entry : dict) {
        // Entries with an empty reference are skipped, so callers can use each result unchecked,
        // and the result may be shorter than dict.
        if (entry.second) all.push_back(entry.second);
    }
    return all;
}

}  // namespace rt
