#include "engine/EngineTypes.h"

#include "engine/scene/TypeRegistry.h"

namespace rt {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {
    // Assets

    // Drawing

    // Animation

    // Physics

    // Sound

    // Controls
}

}  // namespace rt
