#include "engine/EngineTypes.h"

#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/TypeRegistry.h"

namespace rt {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {
    // Assets
    types.AddAsset<TextAsset>("text");
    types.AddAsset<BundleManifest>("manifest");

    // Drawing

    // Animation

    // Physics

    // Sound

    // Controls
}

}  // namespace rt
