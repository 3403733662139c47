#include "editor/EditorTypes.h"

#include "app/Types.h"
#include "engine/scene/TypeRegistry.h"

namespace rt {

void RegisterEditorTypes(TypeRegistry& types) { RegisterTypes(types); }

}  // namespace rt
