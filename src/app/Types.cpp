#include "app/Types.h"

#include "engine/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/NamedReferences.h"
#include "nodegraph/TreeComponent.h"

namespace rt {

void RegisterTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    types.Add<NamedReferences>();

    // Node graphs
    types.AddAsset<nodegraph::Tree>("graph");
    types.Add<TreeComponent>();

    // Start-up and screens

    // Units and surfaces

    // Rooms

    // The main map
}

}  // namespace rt
