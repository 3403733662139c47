/*
 * Settles a drop by first discarding a surface that cannot carry the object, then noting the
 * carrier's ids and changing the parent, so that notes and hierarchy agree. An object without an
 * `Item` is moved all the same.
 */
#include "editor/items/PlatFormUI.h"

#include "framework/rooms/EditorForPlat.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"

namespace rt {

void PlatFormUI::AwakeShow(Ref<Object> Game, Object& NowGame) {
    const Ref<Item> item = NowGame.GetComponent<Item>();
    // A surface of the item itself, or of something on it, would make a loop.
    if (Game && Game->IsWithin(NowGame)) Game = nullptr;
    if (!Game) {
        if (item) item->StoreparentInstanceID = item->StoreparentplatInstanceID = "";
        NowGame.SetParent(GameObjectRoot::RootScene());
        return;
    }
    if (item) {
        const Ref<Item> owner = Game->GetComponentInParent<Item>();
        const Ref<EditorForPlat> marker = Game->GetComponent<EditorForPlat>();
        // A layout save writes this id as the item's parent.
        item->StoreparentInstanceID = owner ? owner->StoreInstanID : "";
        item->StoreparentplatInstanceID = marker ? marker->InstanID : "";
    }
    NowGame.SetParent(Game);
}

}  // namespace rt
