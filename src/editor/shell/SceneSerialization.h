#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editor/layout/SceneData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace rt {

class Button;
class EditorRuntimeBackground;
class InputField;
class Text;

/// The room editor's tables and its save/load panel. It reads the background sets and the unit groups of the scene,
/// keeps the current group and background, makes the items of a load, and saves and loads the layout that the name
/// field names.
class SceneSerialization final : public Component {
public:
    static constexpr const char* kMainGroup = "Main";              ///< Left out altogether.
    static constexpr const char* kBackgroundGroup = "background";  ///< Loadable, but not a group of the palette.
    static constexpr const char* kNamePreference = "SceneName";

    Ref<Object> backgrounds;  ///< Its table: set name to an object with an `EditorRuntimeBackground`.
    Ref<Object> units;        ///< Its table: group name to a group, whose table maps keys to item templates.
    Ref<InputField> name_Input;
    Ref<Button> save_Button, load_Button, close_Button;
    Ref<Text> error_Text;

    /// For every item that a load makes, before the line's own values are applied to it.
    Callback<Object&, const GameEditor::SceneData&> onCreateItem;
    /// After every change of background.
    Event<> onBackgroundChanged;

    std::vector<Ref<Object>> gameObjects;      ///< The templates of the current group, in table order.
    std::map<std::int64_t, Ref<Object>> dict;  ///< Every template of every group, by template id; the first wins.
    std::map<std::int64_t, Ref<Object>> backgroundDict;  ///< The background items, by template id.
    std::map<std::int64_t, std::string> sceneDict;  ///< Background set names, by their background item's template id.
    Ref<Object> backrgoundItem;                     ///< The background item in the room, if any.
    std::vector<std::string> _backgrounds;          ///< Set names in table order.
    std::vector<std::string> _units;                ///< Group names of the palette, in table order.
    Ref<EditorRuntimeBackground> runtimeBackground;

    void Fields(FieldVisitor& field) override;

    void Show();
    void Hide();

    void ChangedUnits(const std::string& index);
    /// Makes `key` the current set; with `isDelete`, also puts a new background item of it in the room in place of
    /// the one there, so that the next save holds it once.
    void ChangedBackground(const std::string& key, bool isDelete);
    /// A new item of that template at the top level of the scene, or nothing for an unknown id. The first
    /// background item of a load also chooses its background set.
    Ref<Object> CreateItem(std::int64_t assetId, const GameEditor::SceneData& data);
    /// A room's walls: a template of the group "background" with a background component. Its skies are not.
    bool IsBackgroundItem(std::int64_t assetId) const;
    /// True for the items that a load leaves out and a clear keeps.
    static bool FilterItem(std::int64_t assetId) { return assetId == 0; }

    /// The panel's buttons.
    void Save();
    void Load();

private:
    void OnCreate() override;
    void ReadTables();
    void ShowError(const std::string& message);
};

}  // namespace rt
