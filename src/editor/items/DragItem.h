#pragma once

#include "editor/items/EditorSceneItem.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace rt {

/// Carries a new item from the palette under the pointer until a click puts it down. A click on the editor's
/// panels, or the right button, throws it away.
class DragItem final : public Component {
public:
    Ref<Object> itemTransform;   ///< The item being carried.
    Callback<> onUp;             ///< The carry ended, either way.
    Callback<> onDeleteChanged;  ///< The carried item was thrown away.

    bool isNull() const { return !itemTransform; }

    /// A new instance of the entry's template, at the top of the scene, which is carried from now on.
    Ref<Object> SetItem(const EditorSceneItem& item);
    /// Throws the carried item away.
    void DestroyObject();

private:
    void OnUpdate() override;
    /// Lets go of the item where it is: on the surface below it, or in the room.
    void PutDown();
};

}  // namespace rt
