/*
 * Defines plain components that carry the unit fields of packed content, and registers them by
 * name. Each lists its fields to a visitor under the names used in the content, so renaming a
 * string there breaks existing declarations.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

// The fields that the library writes on a unit, without the game's rules behind them.
namespace rt::pack {

struct Item final : Component {
    std::int64_t assetId = 0;

    void Fields(FieldVisitor& field) override { field("assetId", assetId); }
};

struct ItemStateComponent final : Component {
    int size = 0, type = 0;
    bool isNotTouch = false;

    void Fields(FieldVisitor& field) override {
        field("size", size);
        field("type", type);
        field("isNotTouch", isNotTouch);
    }
};

// It has no fields: its presence on a node is all it tells.
struct UnitPlatformComponent final : Component {};

struct PlatformComponent final : Component {
    bool isLine = false, isTopLine = false;
    float linePos = 0;

    void Fields(FieldVisitor& field) override {
        field("isLine", isLine);
        field("isTopLine", isTopLine);
        field("linePos", linePos);
    }
};

// The names are given outright, so they match the content's class names whatever namespace the
// types live in. Call it before content that uses them is read.
inline void RegisterUnitComponents(TypeRegistry& types) {
    types.AddAs<Item>("Item");
    types.AddAs<ItemStateComponent>("ItemStateComponent");
    types.AddAs<UnitPlatformComponent>("UnitPlatformComponent");
    types.AddAs<PlatformComponent>("PlatformComponent");
}

}  // namespace rt::pack
