#include "editor/EditorTypes.h"

#include "app/Types.h"
#include "editor/items/DragItem.h"
#include "editor/items/ItemEditor.h"
#include "editor/items/MoveItem.h"
#include "editor/items/PlatFormUI.h"
#include "engine/scene/TypeRegistry.h"

namespace rt {

void RegisterEditorTypes(TypeRegistry& types) {
    RegisterTypes(types);

    // Placing and editing items
    types.Add<PlatFormUI, DragItem, MoveItem, ItemEditor>();
}

}  // namespace rt
