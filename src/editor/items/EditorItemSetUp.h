#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/items/ItemEditor.h"
#include "editor/items/MoveItem.h"
#include "engine/core/Event.h"

namespace rt {

/// What a layout line says of an item that the editor is building from it.
struct LoadedItemIds {
    std::string instanceId;  ///< The item's stored id.
    /// The stored ids of its surfaces in hierarchy order; an entry may name none.
    std::vector<std::optional<std::string>> surfaceIds;
};

/// Makes an item template's instance editable: names it, marks its surfaces with their ids, and gives its colliders
/// the handles that drag it. A handle that starts a drag selects the item and shows it in the inspector.
class EditorItemSetUp {
public:
    Ref<ItemEditor> itemEditor;
    /// Given the item's last handle, which stands for the item, whenever one of its handles starts a drag.
    Callback<MoveItem&> onSelect;
    /// When a drag starts: the camera must hold still under it.
    Callback<> onHoldCamera;

    /// A new item from the palette. Gives its last handle, or nothing when it has no "sprite" child.
    Ref<MoveItem> CreateItem(Object& gam) const;
    /// An item that a layout is loading; the layout's own values are applied after this. Gives its last handle, or
    /// nothing when it has none.
    Ref<MoveItem> CreateItem(Object& gam, const LoadedItemIds& data) const;

private:
    /// The name and the "mask" in front, common to both; false when the template has no "sprite" child.
    static bool Prepare(Object& gam);
    /// Hooks every handle to the inspector; the last one is the item's.
    void Connect(const std::vector<Ref<MoveItem>>& handles, Object& gam) const;
};

}  // namespace rt
