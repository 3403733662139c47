#include "editor/items/DragItem.h"

#include "editor/items/MoveItem.h"
#include "editor/items/PlatFormUI.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "interaction/touch/InputHelper.h"

namespace rt {

Ref<Object> DragItem::SetItem(const EditorSceneItem& item) {
    Object& made = Instantiate(*item.prefab);
    made.SetActive(true);
    itemTransform = made;
    return made;
}

void DragItem::DestroyObject() {
    Destroy(itemTransform);
    itemTransform = nullptr;
    onUp();
    onDeleteChanged();
}

void DragItem::OnUpdate() {
    if (isNull()) return;
    const Vec3 pointer = InputHelper::GetWorldPoint();
    itemTransform->SetPosition({pointer.x, pointer.y, 0});
    if (input::WasPressed(MouseButton::kLeft)) {
        if (ui::IsPointerOverUi()) {
            DestroyObject();
        } else {
            PutDown();
            onUp();
        }
        return;
    }
    if (input::WasPressed(MouseButton::kRight)) DestroyObject();
}

void DragItem::PutDown() {
    Object& item = *itemTransform;
    itemTransform = nullptr;
    // The click usually lands on the item's own handle too, whose release then settles it again; but an item that
    // has no handle there, or none at all, must not stay outside the room and be left out of the next save.
    if (const Ref<MoveItem> handle = item.GetComponentInChildren<MoveItem>(); handle && handle->target) {
        handle->Probe();
        handle->Settle();
    } else {
        PlatFormUI::AwakeShow(nullptr, item);
    }
}

}  // namespace rt
