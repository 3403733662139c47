#pragma once

#include <vector>

#include "editor/items/ItemEditor.h"
#include "editor/items/MoveItem.h"
#include "editor/layout/SceneData.h"
#include "engine/core/Event.h"

namespace rt {

/// Makes an item template's instance editable: names it, marks its surfaces with their ids, and gives its colliders
/// the handles that drag it. A handle that starts a drag selects the item and shows it in the inspector.
class EditorItemSetUp {
public:
    Ref<ItemEditor> itemEditor;
    /// Given the item's last handle, which stands for the item, whenever one of its handles starts a drag.
    Callback<MoveItem&> onSelect;
    /// When a drag starts: the camera must hold still under it.
    Callback<> onHoldCamera;
    /// A frame after the drag ends, when the item has settled: the camera may move again.
    Callback<> onFreeCamera;

    /// A new item from the palette. Gives its last handle, or nothing when it has no "sprite" child.
    Ref<MoveItem> CreateItem(Object& gam) const;
    /// An item that a layout is loading from `data`, whose own values are applied after this. Gives its last handle,
    /// or nothing when it has none.
    Ref<MoveItem> CreateItem(Object& gam, const GameEditor::SceneData& data) const;

private:
    /// The name and the "mask" in front, common to both; false when the template has no "sprite" child.
    static bool Prepare(Object& gam);
    /// Hooks every handle to the inspector; the last one is the item's.
    void Connect(const std::vector<Ref<MoveItem>>& handles, Object& gam) const;
};

}  // namespace rt
