/*
 * Connects the parts of the room editor: the lists of backgrounds and units, the palette, the
 * camera and the item panel. Choosing a unit row rebuilds `sourceList`, from which the search
 * derives `showList`, and the palette's indices refer to the latter. A sideways drag from the
 * palette creates an item and makes it the selection, which the panel's callbacks then edit.
 * Carrying or dragging stops the camera, and `FreeCamera` decides when it may pan again.
 */
#include "editor/shell/SceneEditor.h"

#include <algorithm>
#include <cmath>

#include "editor/items/DragItem.h"
#include "editor/items/ItemEditor.h"
#include "editor/items/MoveItem.h"
#include "editor/list/ListView.h"
#include "editor/list/MainUIControl.h"
#include "editor/shell/BackgroundMoveEditor.h"
#include "editor/shell/EditorBackground.h"
#include "editor/shell/EditorRuntimeBackground.h"
#include "editor/shell/ReferenceMoveEditor.h"
#include "editor/shell/SceneSerialization.h"
#include "editor/shell/SlideCamera.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "interaction/touch/InputHelper.h"

namespace rt {

void SceneEditor::Fields(FieldVisitor& field) {
    field("preview", preview);
    field("search", search);
    field("sceneSerialization", sceneSerialization);
    field("editorBackground", editorBackground);
    field("listView", listView);
    field("ShowReference", ShowReference);
    field("saveButton", saveButton);
    field("resetCamera", resetCamera);
    field("leftScrollControl", leftScrollControl);
    field("reference", reference);
    field("itemEditor", itemEditor);
    field("backgroundScroll", backgroundScroll);
    field("unitScroll", unitScroll);
    field("referenceMoveEditor", referenceMoveEditor);
    field("backgroundMoveEditor", backgroundMoveEditor);
}

void SceneEditor::OnUpdate() {
    if (!started_) {
        // Set before the attempt, so a start-up that throws is logged once and not repeated on
        // each update. The steps after the throw are then left undone.
        started_ = true;
        try {
            StartUp();
        } catch (...) {
            log::Error("{}", log::Describe(std::current_exception()));
        }
    }
}

void SceneEditor::StartUp() {
    const Ref<NamedReferences> previews = preview ? preview->GetComponent<NamedReferences>() : nullptr;
    previewNamedReferences = previews;
    if (search) search->onValueChanged.Subscribe(this, &SceneEditor::Search);
    // This can fire before the camera below is found; `SetSlideCamera` returns early until then,
    // and the direct call further down catches up.
    sceneSerialization->onBackgroundChanged.Subscribe(this, &SceneEditor::SetSlideCamera);

    if (leftScrollControl) {
        if (const Ref<Text> label = leftScrollControl->Entity().GetComponentInChildren<Text>())
            label->text = kHideLists;
        leftScrollControl->onClick.Subscribe(this, &SceneEditor::LeftScrollControl);
    }
    for (const std::string& name : sceneSerialization->_backgrounds) {
        // The name is captured by value, as the click handler outlives this loop.
        AddRow(*backgroundScroll, name, [this, name] {
            sceneSerialization->ChangedBackground(name, true);
            SetSlideCamera();
        });
    }
    for (const std::string& name : sceneSerialization->_units) {
        AddRow(*unitScroll, name, [this, name] {
            sceneSerialization->ChangedUnits(name);
            UpdateCount();
        });
    }

    const Ref<CameraSlideComponent> marker = Scene::Current().Root().GetComponentInChildren<CameraSlideComponent>();
    if (!marker) throw std::runtime_error("the editor has no camera marked to slide");
    slideCamera = marker->Entity().GetOrAddComponent<SlideCamera>();
    SetSlideCamera();

    if (resetCamera) resetCamera->onClick.Subscribe(this, [this] { slideCamera->Reset(); });
    // Created here and not read from a field, so it must come before its callbacks are set below
    // and before `OnDragItem` can use it.
    dragItem = Entity().AddComponent<DragItem>();
    if (ShowReference && reference) {
        ShowReference->onClick.Subscribe(this, [this] { reference->SetActive(!reference->IsActiveSelf()); });
    }
    if (saveButton) saveButton->onClick.Subscribe(this, [this] { sceneSerialization->Show(); });
    sceneSerialization->onCreateItem = {this, &SceneEditor::ListenAction};

    // The click that ends a carry usually takes hold of the item as well; the camera then waits for that drag's end.
    dragItem->onUp = {this, &SceneEditor::FreeCamera};
    dragItem->onDeleteChanged = {this, &SceneEditor::Deselect};

    setUp_.itemEditor = itemEditor;
    // The handle reports itself here, so the panel callbacks below need not know which item they
    // edit; they go through `selectItem` and do nothing while it is null.
    setUp_.onSelect = {this, [this](MoveItem& handle) { selectItem = &handle; }};
    setUp_.onHoldCamera = {this, [this] { slideCamera->SetIsRun(false); }};
    // The camera pans again once the dragged item has settled.
    setUp_.onFreeCamera = {this, &SceneEditor::FreeCamera};
    if (itemEditor) {
        itemEditor->onPosChanged = {this, [this](Vec3 at) {
                                        if (selectItem) selectItem->SetPos(at);
                                    }};
        itemEditor->onAngleChanged = {this, [this](float angle) {
                                          if (selectItem) selectItem->SetAngle(angle);
                                      }};
        itemEditor->onAlphaChanged = {this, [this](float alpha) {
                                          if (selectItem) selectItem->SetAlpha(alpha);
                                      }};
        itemEditor->onDragChanged = {this, [this](bool isDrag) {
                                         if (!selectItem || !selectItem->target) return;
                                         const auto state = selectItem->target->GetComponent<ItemStateComponent>();
                                         // The flag belongs to the item's state component, not to
                                         // the handle, so an item without that component ignores
                                         // the change.
                                         if (state) state->isSceneDrag = isDrag;
                                     }};
        itemEditor->onTurn = {this, [this] {
                                  if (selectItem) selectItem->Turn();
                              }};
        itemEditor->onDeleteItem = {this, [this] {
                                        if (!selectItem) return;
                                        if (selectItem->target) Destroy(selectItem->target);
                                        // Clears the selection along with the item, so that later
                                        // edits in the panel do not go to a destroyed target.
                                        Deselect();
                                    }};
    }
    // While the reference picture or the background is dragged into place, the room stays where it is.
    if (referenceMoveEditor) {
        // Here the camera follows the mode directly: on stops it, off starts it. `FreeCamera`
        // checks the same modes, so that the end of an item drag does not set the camera going in
        // the middle of a placement.
        referenceMoveEditor->onMoveChanged = {this, [this](bool moving) { slideCamera->SetIsRun(!moving); }};
    }
    if (backgroundMoveEditor) {
        backgroundMoveEditor->onMoveChanged = {this, [this](bool moving) { slideCamera->SetIsRun(!moving); }};
    }

    // The callbacks are in place before `UpdateCount` gives the list its first entries, so that no
    // cell is drawn without them.
    listView->onRenderItem = {this, &SceneEditor::OnRendererItem};
    listView->onBeginDragItem = {this, &SceneEditor::OnBeginDragItem};
    listView->onDragItem = {this, &SceneEditor::OnDragItem};
    UpdateCount();
}

// Copies the list's row named "item" in its table of references into the list's content. It throws
// if the row or the content is absent, but a row without a button is still made, and null is
// returned for it.
Ref<Button> SceneEditor::AddRow(ScrollView& list, const std::string& label, std::function<void()> click) {
    const Ref<NamedReferences> parts = list.Entity().GetComponent<NamedReferences>();
    const Ref<Object> row = parts ? parts->GetObject("item").As<Object>() : nullptr;
    if (!row || !list.content) throw std::runtime_error("a list of the editor has no row to copy");
    Object& made = Instantiate(*row, &list.content->Entity());
    made.SetLocalPosition(row->LocalPosition());
    made.SetName(label);
    if (const Ref<Text> text = made.GetComponentInChildren<Text>(Inactive::kInclude)) text->text = label;
    // A copy of an inactive template would otherwise stay hidden.
    made.SetActive(true);
    const Ref<Button> button = made.GetComponent<Button>();
    if (button) button->onClick.Subscribe(this, std::move(click));
    return button;
}

Ref<Sprite> SceneEditor::PreviewOf(Object& prefab) const {
    // A name found in the table settles the matter: if its entry is no sprite, the result is null
    // and the template's own parts are not tried.
    if (previewNamedReferences && previewNamedReferences->ContainsKey(prefab.Name())) {
        return previewNamedReferences->GetObject(prefab.Name()).As<Sprite>();
    }
    // A template drawn in parts, such as a character, shows its largest part, as in the picture browser.
    return MainUIControl::PictureOf(prefab);
}

// Takes the palette anew from the loaded units and shows all of them until the next search. The
// previews are found once here, so that searching and drawing cells need not look them up again.
void SceneEditor::UpdateCount() {
    sourceList.clear();
    for (const Ref<Object>& prefab : sceneSerialization->gameObjects) {
        const Ref<Sprite> shown = PreviewOf(*prefab);
        sourceList.push_back({{prefab, shown ? shown->GetTexture() : nullptr}, shown});
    }
    showList = sourceList;
    listView->SetCount(static_cast<int>(showList.size()));
}

void SceneEditor::Search(const std::string& text) {
    // Starts from `sourceList` each time, not from the last result, so shortening the text brings
    // entries back.
    showList.clear();
    for (const PaletteEntry& entry : sourceList) {
        // Matches the name of the preview sprite, not of the prefab, and with regard to case.
        // Empty text is found in each name, so it keeps the entries that have a preview and drops
        // those without.
        if (entry.preview && entry.preview->Name().find(text) != std::string::npos) showList.push_back(entry);
    }
    listView->SetCount(static_cast<int>(showList.size()));
}

// The start is kept in screen coordinates, so the distance tested in `OnDragItem` does not depend
// on the camera.
void SceneEditor::OnBeginDragItem(int) { beginDragPos = InputHelper::GetScreenPoint(); }

void SceneEditor::OnDragItem(int index) {
    // A drag goes on reporting after its item has been created; while `dragItem` holds something,
    // those calls end here and make no second one.
    if (!slideCamera || !slideCamera->camera || !dragItem->isNull()) return;
    if (index < 0 || index >= static_cast<int>(showList.size())) return;
    // Only the sideways distance counts, so a drag straight up or down does not pull an item out,
    // however long it is.
    if (std::abs(InputHelper::GetScreenPoint().x - beginDragPos.x) <= kCarryDistance) return;
    // The camera stops first, or it would pan with the same pointer that carries the item.
    // `FreeCamera` starts it again through `onUp`.
    slideCamera->SetIsRun(false);
    const Ref<Object> gam = dragItem->SetItem(showList[index].item);
    // Without a created object the earlier selection stays.
    if (gam) selectItem = setUp_.CreateItem(*gam);
}

void SceneEditor::OnRendererItem(int index, Object& item) {
    // The list keeps its own count, so an index is checked against the present `showList` before
    // it is used.
    if (index < 0 || index >= static_cast<int>(showList.size())) return;
    const PaletteEntry& entry = showList[index];
    if (const Ref<Text> label = item.GetComponentInChildren<Text>(Inactive::kInclude)) {
        label->text = entry.item.prefab ? entry.item.prefab->Name() : std::string();
    }
    const Ref<AspectFitter> fitter = item.GetComponentInChildren<AspectFitter>(Inactive::kInclude);
    if (!fitter) return;
    // An entry without a preview shows no picture.
    fitter->Entity().SetActive(entry.preview != nullptr);
    if (!entry.preview) return;
    // The sprite is set on the image beside the fitter, so other images in the cell, such as a
    // frame, are left alone.
    if (const Ref<Image> picture = fitter->GetComponent<Image>()) picture->sprite = entry.preview;
    const Vec2 size = entry.preview->PixelSize();
    // A preview of 200 x 100 pixels gives 2; one of zero height gives 1 instead of a division by
    // zero.
    fitter->aspectRatio = size.y > 0 ? size.x / size.y : 1;
}

void SceneEditor::LeftScrollControl() {
    // The state of the background list decides for both lists, so one click brings them back in
    // step even if they differed.
    const bool shown = !backgroundScroll->Entity().IsActiveSelf();
    backgroundScroll->Entity().SetActive(shown);
    unitScroll->Entity().SetActive(shown);
    if (const Ref<Text> label = leftScrollControl->Entity().GetComponentInChildren<Text>()) {
        label->text = shown ? kHideLists : kShowLists;
    }
}

void SceneEditor::SetSlideCamera() {
    const Ref<EditorRuntimeBackground> current = sceneSerialization->runtimeBackground;
    // Also the normal way out during start-up, before a camera has been found or a background
    // chosen.
    if (!editorBackground || !current || !slideCamera) return;
    editorBackground->Changed(current->spriteRenderers, current->reference);
    slideCamera->height = editorBackground->Height();
    slideCamera->totalWidth = editorBackground->Width();
    // Comes after the new height and width, so that the camera is reset with the measures of this
    // background and not of the last.
    slideCamera->Reset();
}

// Gives items made by the serialization the same handles as those from the palette, along with
// their scene data. Unlike `OnDragItem`, it does not itself set `selectItem`.
void SceneEditor::ListenAction(Object& g, const GameEditor::SceneData& Sdata) { setUp_.CreateItem(g, Sdata); }

void SceneEditor::FreeCamera() {
    // Not while the reference picture or the background is being put in place.
    if (referenceMoveEditor && referenceMoveEditor->isMove) return;
    if (backgroundMoveEditor && backgroundMoveEditor->isMove) return;
    // A carry may end while a handle is already being dragged; the camera then stays still, and
    // that drag's own end calls this again.
    if (!IsItemDragged()) slideCamera->SetIsRun(true);
}

bool SceneEditor::IsItemDragged() const {
    if (!selectItem || !selectItem->target) return false;
    const auto handles = selectItem->target->GetComponentsInChildren<MoveItem>(Inactive::kInclude);
    // Looks through the handles below the target too, inactive ones included, so dragging an item
    // nested in the selected one also counts.
    return std::ranges::any_of(handles, [](const Ref<MoveItem>& handle) { return handle->isRun; });
}

void SceneEditor::Deselect() {
    // Cleared before the panel is touched, so that a value the panel reports while it is being
    // reset changes no item. It also takes effect in an editor without a panel.
    selectItem = nullptr;
    if (!itemEditor) return;
    itemEditor->SetIsEditor(false);
    itemEditor->SetRect(0, 0, 0, 0);
}

}  // namespace rt
