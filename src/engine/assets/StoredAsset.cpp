/*
 * Sends templates to the object loaders and other assets to the type registry and field loader, by
 * kind when creating and by the instance's type when filling.
 */
#include "engine/assets/StoredAsset.h"

#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace rt {

Instance& CreateStoredAsset(std::string_view kind, std::string name, const Json& stored) {
    if (kind == "template") return BuildTemplate(stored);
    return TypeRegistry::Current().CreateAsset(kind, std::move(name));
}

void FillStoredAsset(Instance& asset, const Json& stored, const AssetResolver& resolver) {
    if (auto* root = dynamic_cast<Object*>(&asset)) {
        LoadTemplateFields(*root, stored, resolver);
    } else {
        // Throws std::bad_cast for an instance that is neither.
        LoadFields(dynamic_cast<Asset&>(asset), stored, resolver);
    }
}

}  // namespace rt
