#pragma once

namespace rt {

class TypeRegistry;

/// Lists every component and kind of asset that the game's content may name, the engine's included.
void RegisterTypes(TypeRegistry& types);

}  // namespace rt
