/*
 * Polls the keyboard on each update and acts on the room or on the outlines. Clearing destroys the
 * outline objects and empties their list; the fading key flips one flag and then rewrites the
 * alpha of the items' sprites from it.
 */
#include "editor/shell/ErrorLayer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"

namespace rt {

void ErrorLayer::Fields(FieldVisitor& field) { field("lineRenderers", lineRenderers); }

void ErrorLayer::ClearLines() {
    for (const Ref<LineRenderer>& line : lineRenderers) {
        // The whole object goes, not just its renderer; an entry that is already null is skipped.
        if (line) Destroy(&line->Entity());
    }
    lineRenderers.clear();
}

void ErrorLayer::ShowFixedItems() {
    isShow = !isShow;
    for (const Ref<Object>& child : GameObjectRoot::RootScene().Children()) {
        // Parents first, so that a carried item ends with the alpha of its own flag.
        for (const Ref<Item>& item : child->GetComponentsInChildren<Item>(Inactive::kInclude)) {
            const Ref<ItemStateComponent> state = item->GetComponent<ItemStateComponent>();
            if (!state) continue;
            // Only an item that is not draggable in the scene gets 0.5, and only while the display
            // is on; otherwise 1 is written. The sprites of nested items are included, and a
            // nested item with a state of its own overwrites them later in the loop.
            const float alpha = isShow && !state->isSceneDrag ? kFixedAlpha : 1;
            for (const Ref<SpriteRenderer>& picture :
                 item->Entity().GetComponentsInChildren<SpriteRenderer>(Inactive::kInclude)) {
                picture->color.a = alpha;
            }
        }
    }
}

void ErrorLayer::OnUpdate() {
    // Keys typed into a field are the field's.
    if (input::IsTyping()) return;
    if (input::WasPressed(Key::kSpace)) {
        ClearLines();
        log::Error("PlatformComponent 搬家了=====>>>>");
    }
    if (input::WasPressed(Key::kBackspace)) ClearLines();
    if (input::WasPressed(Key::kA)) ShowFixedItems();
}

}  // namespace rt
