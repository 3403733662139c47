/*
 * Turns an instance of an item template into something the editor can drag, select and save. Both
 * `CreateItem` versions run `Prepare`, put a `MoveItem` on the chosen colliders, let `Connect`
 * wire those handles to the inspector and the callbacks, and give the surfaces their ids. They
 * differ in where ids come from: a palette item uses engine ids, a loaded one the ids of its
 * layout. The last handle stands for the whole item.
 */
#include "editor/items/EditorItemSetUp.h"

#include "editor/list/PolygonCollider2DDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider2D.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/EditorForPlat.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/units/Item.h"

namespace rt {
namespace {

// An object "chair" with engine id 12 becomes "chair------12".
constexpr const char* kNameSeparator = "------";

// Looks at direct children only, and needs both the name and a `SpriteRenderer`; the first match
// wins.
Ref<Object> PictureOf(Object& gam) {
    for (const Ref<Object>& child : gam.Children()) {
        if (child->Name() == "sprite" && child->GetComponent<SpriteRenderer>()) return child;
    }
    return nullptr;
}

// Finds a part by its key in the template's `NamedReferences`, not by object name. Null when the
// component or the key is absent.
Ref<Object> Part(Object& gam, const char* key) {
    const Ref<NamedReferences> parts = gam.GetComponent<NamedReferences>();
    return parts && parts->ContainsKey(key) ? parts->GetObject(key).As<Object>() : nullptr;
}

// Two colliders on one object share a single handle, which then stands in the list twice.
// `Connect` assigns its hooks instead of adding them, so the second pass merely replaces the
// first.
Ref<MoveItem> AddHandle(Object& collider, Object& gam) {
    MoveItem& handle = collider.GetOrAddComponent<MoveItem>();
    handle.target = gam;
    return handle;
}

}  // namespace

// The name is changed before the picture is looked for, so it stays changed even when the result
// is false.
bool EditorItemSetUp::Prepare(Object& gam) {
    gam.SetName(gam.Name() + kNameSeparator + ToText(gam.EngineId()));
    if (!PictureOf(gam)) return false;
    if (const Ref<Object> mask = Part(gam, "mask")) mask->SetAsLastSibling();
    // The editor shows the shape of every polygon collider; the game's templates cannot carry the outline.
    for (const Ref<PolygonCollider2D>& polygon : gam.GetComponentsInChildren<PolygonCollider2D>(Inactive::kInclude)) {
        polygon->Entity().GetOrAddComponent<PolygonCollider2DDraw>();
    }
    return true;
}

Ref<MoveItem> EditorItemSetUp::CreateItem(Object& gam) const {
    if (!Prepare(gam)) return nullptr;
    const Ref<Item> item = gam.GetComponent<Item>();
    if (item) item->StoreInstanID = ToText(gam.EngineId());

    std::vector<Ref<MoveItem>> handles;
    for (const Ref<Collider2D>& collider : gam.GetComponentsInChildren<Collider2D>()) {
        // A collider that the template has switched off gets no handle, and it stays off.
        if (collider->IsEnabled()) handles.push_back(AddHandle(collider->Entity(), gam));
    }
    Connect(handles, gam);
    if (const Ref<ItemStateComponent> state = gam.GetComponent<ItemStateComponent>()) state->isSceneDrag = true;

    if (item) item->Plat.clear();
    if (Part(gam, "Platform")) {
        for (const Ref<Object>& surface : Morvel::SceneHelper::OwnSurfaces(gam)) {
            const std::string id = ToText(surface->EngineId());
            // The same id goes on the surface and into the item's list, which is how the two are
            // matched.
            surface->GetOrAddComponent<EditorForPlat>().InstanID = id;
            if (item) item->Plat.push_back(id);
        }
    }
    return handles.empty() ? nullptr : handles.back();
}

Ref<MoveItem> EditorItemSetUp::CreateItem(Object& gam, const GameEditor::SceneData& data) const {
    if (!Prepare(gam)) return nullptr;
    const Ref<Item> item = gam.GetComponent<Item>();
    if (item) item->StoreInstanID = data.InstanceID;

    // Only the drag collider, the root's own and the surfaces take the pointer; the others would only be in the way.
    std::vector<Ref<MoveItem>> handles;
    // Inactive objects are included, so a collider on a hidden part is also either given a handle
    // or disabled.
    for (const Ref<Collider2D>& collider : gam.GetComponentsInChildren<Collider2D>(Inactive::kInclude)) {
        Object& object = collider->Entity();
        log::Debug("{} {}", gam.Name(), object.Name());
        const Ref<Object> parent = object.Parent();
        // A collider on a child of "Platform" qualifies, but one a level deeper does not, unless
        // it is named "drag".
        if (object.Name() == "drag" || &object == &gam || !parent || parent->Name() == "Platform") {
            handles.push_back(AddHandle(object, gam));
        } else {
            collider->SetEnabled(false);
        }
    }
    // Leaves before the drag flag and the surfaces are touched, so an item without handles keeps
    // both as they were.
    if (handles.empty()) return nullptr;
    Connect(handles, gam);
    if (const Ref<ItemStateComponent> state = gam.GetComponent<ItemStateComponent>()) state->isSceneDrag = true;

    // Without a "Platform" part the item keeps its list; with an empty one the list is empty.
    if (Part(gam, "Platform")) {
        if (item) item->Plat.clear();
        const std::vector<Ref<Object>> surfaces = Morvel::SceneHelper::OwnSurfaces(gam);
        for (std::size_t k = 0; k < surfaces.size(); ++k) {
            // A surface that the line does not name keeps its own id, so that what is put on it can be saved.
            std::string id = ToText(surfaces[k]->EngineId());
            // Matched by position in the list. With three surfaces and two saved entries, the
            // second without an id, the first surface takes its saved id and the other two keep
            // their engine ids.
            if (k < data.plat.size() && data.plat[k].InstanceID) id = *data.plat[k].InstanceID;
            surfaces[k]->GetOrAddComponent<EditorForPlat>().InstanID = id;
            if (item) item->Plat.push_back(id);
        }
    }
    return handles.back();
}

// Relies on `Prepare` having succeeded: the picture is used below without a null check.
void EditorItemSetUp::Connect(const std::vector<Ref<MoveItem>>& handles, Object& gam) const {
    if (handles.empty()) return;
    const Ref<MoveItem> selected = handles.back();
    const Ref<Object> item = gam;
    const Ref<Object> picture = PictureOf(gam);
    // The outline follows a box on the picture; templates that have none there are outlined by their drag box.
    Ref<Collider2D> outline = picture->GetComponentInChildren<Collider2D>();
    if (const Ref<Object> drag = Part(gam, "drag"); !outline && drag) outline = drag->GetComponent<Collider2D>();
    for (const Ref<MoveItem>& handle : handles) {
        // The hooks end with their handle, and hold what they need by value.
        const Ref<Collider2D> edge = outline ? outline : handle->Entity().GetComponent<Collider2D>();
        // Reads the collider's bounds anew at each call, so the outline follows the item. Bounds
        // from (1, 2) to (4, 3) give x 1, y 2, width 3 and height 1.
        const auto showOutline = [inspector = itemEditor, edge] {
            if (!inspector || !edge) return;
            const Bounds bounds = edge->WorldBounds();
            const Vec2 size = bounds.max - bounds.min;
            inspector->SetRect(bounds.min.x, bounds.min.y, size.x, size.y);
        };
        handle->onPositionChanged = Callback<Vec3>(handle, [inspector = itemEditor, showOutline](Vec3 position) {
            if (!inspector) return;
            inspector->SetPos(position);
            showOutline();
        });
        // The hook keeps a copy of this set-up, so the inspector and the callbacks must be in
        // place before `CreateItem`; later changes do not reach items already made. Whichever
        // handle is dragged, `selected` is the one reported.
        handle->onChangedState = Callback<bool>(handle, [setUp = *this, selected, item, picture, showOutline](bool on) {
            if (!on) {
                setUp.onFreeCamera();
                return;
            }
            // The item may have been destroyed since the hooks were made.
            if (!selected || !item) return;
            setUp.onSelect(*selected);
            const Ref<ItemEditor> inspector = setUp.itemEditor;
            if (inspector) {
                showOutline();
                inspector->SetIsEditor(true);
                if (picture) inspector->SetAlpha(picture->GetComponent<SpriteRenderer>()->color.a);
            }
            // Stands outside the inspector's block because the camera must hold still even when
            // there is no inspector.
            setUp.onHoldCamera();
            if (!inspector) return;
            inspector->SetAngle(selected->Angle());
            if (const Ref<Item> data = item->GetComponent<Item>()) inspector->SetID(data->assetId);
            const Ref<ItemStateComponent> state = item->GetComponent<ItemStateComponent>();
            // An item without a state component is shown as not draggable.
            inspector->SetIsDrag(state && state->isSceneDrag);
        });
    }
}

}  // namespace rt
