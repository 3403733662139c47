#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "engine/scene/Object.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt::layout_catalogue {

/// A small catalogue for the editor's layout loader: cups, a table with two surfaces, a marker of template 0.
inline constexpr std::int64_t kMarker = 0, kCup = 1200, kTable = 1300;

/// What the editor's factory does: a new item of that template at the top level; nothing for an unknown one.
inline Ref<Object> Make(std::int64_t assetId) {
    if (assetId != kMarker && assetId != kCup && assetId != kTable) return nullptr;
    Object& item = Object::Create(fmt::format("item-{}", assetId));
    item.AddComponent<Item>().assetId = assetId;
    item.GetComponent<Item>()->StoreInstanID = std::to_string(item.EngineId());
    item.AddComponent<ItemStateComponent>();
    NamedReferences& parts = item.AddComponent<NamedReferences>();
    if (assetId != kMarker) parts.data.push_back({"sprite", &Object::Create("sprite", item)});
    if (assetId == kTable) {
        Object& platform = Object::Create("Platform", item);
        parts.data.push_back({"Platform", &platform});
        for (const float height : {1.0f, 0.5f}) {
            Object& surface = Object::Create("surface", platform);
            surface.SetLocalPosition({0, height, 0});
            surface.AddComponent<PlatformComponent>();
        }
        item.AddComponent<UnitPlatformComponent>();  // Finds its surfaces as soon as it is added.
    }
    return item;
}

}  // namespace rt::layout_catalogue
