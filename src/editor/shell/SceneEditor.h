#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/items/EditorItemSetUp.h"
#include "editor/items/EditorSceneItem.h"
#include "editor/layout/SceneData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace rt {

class BackgroundMoveEditor;
class Button;
class DragItem;
class EditorBackground;
class InputField;
class ItemEditor;
class ListView;
class MoveItem;
class NamedReferences;
class ReferenceMoveEditor;
class SceneSerialization;
class ScrollView;
class SlideCamera;

/// One entry of the palette: the template that it carries into the room, and its preview.
struct PaletteEntry {
    EditorSceneItem item;
    Ref<Sprite> preview;  ///< Nothing when the template has none.
};

/// The room editor's shell: the lists of backgrounds and unit groups, the palette of the current group with its
/// search, the editor camera, and the selected item, which the inspector shows and changes.
class SceneEditor final : public Component {
public:
    /// How far a drag that begins on the palette goes sideways before it takes an item out instead of scrolling.
    static constexpr float kCarryDistance = 30;
    static constexpr const char* kHideLists = "隐藏左边列表";
    static constexpr const char* kShowLists = "显示左边列表";

    Ref<Object> preview;  ///< Its table: a template's object name to its preview picture.
    Ref<InputField> search;
    Ref<SceneSerialization> sceneSerialization;
    Ref<EditorBackground> editorBackground;
    Ref<ListView> listView;
    Ref<Button> ShowReference, saveButton, resetCamera, leftScrollControl;
    Ref<Object> reference;
    Ref<ItemEditor> itemEditor;
    Ref<ScrollView> backgroundScroll, unitScroll;  ///< Each has the key "item": the button of a row.
    Ref<ReferenceMoveEditor> referenceMoveEditor;
    Ref<BackgroundMoveEditor> backgroundMoveEditor;  ///< Optional. The room also stays put while it moves.

    std::vector<PaletteEntry> sourceList;  ///< The current group.
    std::vector<PaletteEntry> showList;    ///< What the search leaves of it.
    Ref<DragItem> dragItem;
    Vec3 beginDragPos{0};
    Ref<MoveItem> selectItem;
    Ref<SlideCamera> slideCamera;
    Ref<NamedReferences> previewNamedReferences;

    void Fields(FieldVisitor& field) override;

    void UpdateCount();
    void OnBeginDragItem(int index);
    void OnDragItem(int index);
    void OnRendererItem(int index, Object& item);
    void LeftScrollControl();
    /// Lays out the current background's strip and fits the camera to it.
    void SetSlideCamera();
    /// The set-up of an item that a load made.
    void ListenAction(Object& g, const GameEditor::SceneData& Sdata);

private:
    void OnUpdate() override;
    void StartUp();
    void Search(const std::string& text);
    /// A row of a list on the left, with a label, that runs `click`.
    Ref<Button> AddRow(ScrollView& list, const std::string& label, std::function<void()> click);
    /// Lets the selection go and makes the inspector idle.
    void Deselect();
    /// The room pans again, unless something else is still being dragged or put in place.
    void FreeCamera();
    /// Some handle of the selected item is dragging it.
    bool IsItemDragged() const;
    Ref<Sprite> PreviewOf(Object& prefab) const;

    EditorItemSetUp setUp_;
    bool started_ = false;
};

}  // namespace rt
