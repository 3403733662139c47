#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace rt {

/// The component classes and asset kinds that stored content may name. What only code adds need not be listed.
class TypeRegistry {
public:
    static TypeRegistry& Current() { return Service<TypeRegistry>(); }

    /// Lists components under the names of their classes.
    template <class... Components>
    void Add() {
        (AddComponent(typeid(Components), Component::ClassOf<Components>()), ...);
    }

    /// Lists a component under another name than its class's.
    template <class T>
    void AddAs(std::string name) {
        components_[std::move(name)] = &Component::ClassOf<T>();
    }

    template <class T>
    void AddAsset(std::string kind) {
        assets_[std::move(kind)] = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
    }

    /// Null for an unknown name.
    const ComponentType* FindComponent(std::string_view name) const;
    /// Every name under which a component is listed, in order.
    std::vector<std::string> ComponentNames() const;
    /// A new, empty asset that the scene owns. Throws for an unknown kind.
    Asset& CreateAsset(std::string_view kind, std::string name) const;

private:
    void AddComponent(const std::type_info& id, const ComponentType& type);

    std::map<std::string, const ComponentType*, std::less<>> components_;
    std::map<std::string, std::unique_ptr<Asset> (*)(), std::less<>> assets_;
};

}  // namespace rt
