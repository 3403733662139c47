#pragma once

namespace rt {

class TypeRegistry;

/// The game's types and those of the developer scenes, which the game itself never knows.
void RegisterEditorTypes(TypeRegistry& types);

}  // namespace rt
