#pragma once

namespace rt {

class TypeRegistry;

/// Lists the engine's own components and kinds of asset.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace rt
