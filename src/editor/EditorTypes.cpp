/*
 * Fills a type registry for the developer scenes: the game's types first, then the editor's,
 * grouped by the part of the editor they serve. It has to run before a developer scene is loaded
 * from the same registry. A new editor component needs its header above and a place in one of the
 * lists.
 */
#include "editor/EditorTypes.h"

#include "app/Types.h"
#include "editor/items/DragItem.h"
#include "editor/items/ItemEditor.h"
#include "editor/items/MoveItem.h"
#include "editor/items/PlatFormUI.h"
#include "editor/list/ListView.h"
#include "editor/list/MainUIControl.h"
#include "editor/list/PolygonCollider2DDraw.h"
#include "editor/shell/BackgroundMoveEditor.h"
#include "editor/shell/EditorBackground.h"
#include "editor/shell/EditorRuntimeBackground.h"
#include "editor/shell/ErrorLayer.h"
#include "editor/shell/MousePos.h"
#include "editor/shell/ReferenceMoveEditor.h"
#include "editor/shell/SceneEditor.h"
#include "editor/shell/SceneSerialization.h"
#include "editor/shell/SlideCamera.h"
#include "engine/scene/TypeRegistry.h"

namespace rt {

void RegisterEditorTypes(TypeRegistry& types) {
    // The editor works on the game's own items, whose components must be known here as well.
    RegisterTypes(types);
    // The recycling lists and the item-picture browser.
    types.Add<ListView, GameListView, MainUIControl, PolygonCollider2DDraw>();

    // Placing and editing items
    types.Add<PlatFormUI, DragItem, MoveItem, ItemEditor>();

    // The editor's shell, its panel and its camera.
    types.Add<EditorRuntimeBackground, EditorBackground, SceneSerialization, SlideCamera, CameraSlideComponent>();
    types.Add<SceneEditor, ReferenceMoveEditor, BackgroundMoveEditor, ErrorLayer, MousePos>();
}

}  // namespace rt
