#include "engine/scene/TypeRegistry.h"

#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/scene/Scene.h"

namespace rt {

void TypeRegistry::AddComponent(const std::type_info& id, const ComponentType& type) {
    components_[TypeName(id)] = &type;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = components_.find(name);
    return found == components_.end() ? nullptr : found->second;
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& entry : components_) names.push_back(entry.first);
    return names;
}

Asset& TypeRegistry::CreateAsset(std::string_view kind, std::string name) const {
    const auto found = assets_.find(kind);
    if (found == assets_.end()) throw std::runtime_error("unknown kind of asset \"" + std::string(kind) + '"');
    Asset& asset = Scene::Current().Adopt(found->second());
    asset.SetName(std::move(name));
    return asset;
}

}  // namespace rt
