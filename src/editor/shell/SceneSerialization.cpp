/*
 * Builds the room editor's lookup tables from two named-reference tables in the scene, then uses
 * them to switch groups and backgrounds and to save and load layouts. The tables are read once, on
 * creation, before the first group and background set are chosen, because loads depend on them as
 * well. A load hands control to the layout helper, which calls back into CreateItem with a
 * template id; the first background item made that way also selects its background set. Saving and
 * loading report through the same text field.
 */
#include "editor/shell/SceneSerialization.h"

#include <fmt/format.h>

#include <stdexcept>

#include "editor/layout/SceneHelper.h"
#include "editor/shell/EditorRuntimeBackground.h"
#include "engine/core/Log.h"
#include "engine/os/Prefs.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "framework/units/UnitsAll.h"

namespace rt {
namespace {

// Throws when the holder is empty or lacks the component, so callers use the result without a
// check. The reference is good only while that component lives.
const NamedReferences& TableOf(const Ref<Object>& holder, std::string_view what) {
    const Ref<NamedReferences> table = holder ? holder->GetComponent<NamedReferences>() : nullptr;
    if (!table) throw std::runtime_error(fmt::format("the editor has no table of {}", what));
    return *table;
}

Object& ObjectIn(const NamedReferences& table, const std::string& key) {
    const Ref<Object> object = table.GetObject(key).As<Object>();
    if (!object) throw std::runtime_error(fmt::format("{} is no object", key));
    return *object;
}

}  // namespace

void SceneSerialization::Fields(FieldVisitor& field) {
    field("backgrounds", backgrounds);
    field("units", units);
    field("name_Input", name_Input);
    field("save_Button", save_Button);
    field("load_Button", load_Button);
    field("close_Button", close_Button);
    field("error_Text", error_Text);
}

void SceneSerialization::Show() { Entity().SetActive(true); }
void SceneSerialization::Hide() { Entity().SetActive(false); }

// Success messages come through here as well, and each message replaces the last. Without a text
// field the message is dropped.
void SceneSerialization::ShowError(const std::string& message) {
    if (error_Text) error_Text->text = message;
}

void SceneSerialization::OnCreate() {
    Hide();
    ReadTables();
    if (!_units.empty()) ChangedUnits(_units[0]);
    // With true, the first set's background item is also placed in the room, so a layout saved
    // before anything is chosen already holds it.
    if (!_backgrounds.empty()) ChangedBackground(_backgrounds[0], true);
    if (name_Input) name_Input->SetValue(prefs::GetString(kNamePreference));
    if (save_Button) save_Button->onClick.Subscribe(this, &SceneSerialization::Save);
    if (load_Button) load_Button->onClick.Subscribe(this, &SceneSerialization::Load);
    if (close_Button) close_Button->onClick.Subscribe(this, &SceneSerialization::Hide);
}

// Fills both name lists and the three dictionaries. A broken entry throws and ends the reading
// there, with whatever was filled before it kept.
void SceneSerialization::ReadTables() {
    const NamedReferences& groups = TableOf(units, "unit groups");
    if (groups.ContainsKey(kBackgroundGroup)) {
        const NamedReferences& items = TableOf(&ObjectIn(groups, kBackgroundGroup), kBackgroundGroup);
        // The id here is derived from the table key, while dict below takes it from the Item
        // component. CreateItem looks up the same id in both, so the two must agree for a template
        // to count as a background.
        for (const std::string& key : items.GetAll()) backgroundDict[CatalogueId(key)] = &ObjectIn(items, key);
    }

    const NamedReferences& sets = TableOf(backgrounds, "background sets");
    for (const std::string& name : sets.GetAll()) {
        const Ref<EditorRuntimeBackground> set = ObjectIn(sets, name).GetComponent<EditorRuntimeBackground>();
        const Ref<Item> item = set && set->backgroundItem ? set->backgroundItem->GetComponent<Item>() : nullptr;
        if (!item) throw std::runtime_error(fmt::format("the background set {} has no background item", name));
        _backgrounds.push_back(name);
        log::Debug("{}", name);
        // A load finds the set through its background item's template id, so that id must lead to
        // one set only. If two sets both use item 7, the first is stored, the second emplace
        // fails, and the error names both.
        if (const auto [other, isNew] = sceneDict.emplace(item->assetId, name); !isNew) {
            throw std::runtime_error(fmt::format("the background sets {} and {} share the background item {}",
                                                 other->second, name, item->assetId));
        }
    }

    for (const std::string& group : groups.GetAll()) {
        if (group == kMainGroup) continue;
        const NamedReferences& items = TableOf(&ObjectIn(groups, group), group);
        for (const std::string& key : items.GetAll()) {
            Object& item = ObjectIn(items, key);
            const Ref<Item> data = item.GetComponent<Item>();
            if (!data) {
                log::Debug("{0}>>>>{1}", key, item.Name());
                throw std::runtime_error(fmt::format("the template {} of the group {} is no item", key, group));
            }
            dict.emplace(data->assetId, &item);
        }
        if (group != kBackgroundGroup) _units.push_back(group);
    }
}

// Reads the scene's table rather than dict, so a template whose id an earlier group already holds
// in dict still appears in its own group.
void SceneSerialization::ChangedUnits(const std::string& index) {
    gameObjects.clear();
    const NamedReferences& items = TableOf(&ObjectIn(TableOf(units, "unit groups"), index), index);
    for (const std::string& key : items.GetAll()) gameObjects.push_back(&ObjectIn(items, key));
    log::Debug("当前单位数量：{0}", gameObjects.size());
}

// CreateItem passes false because it has already made and stored the background item; with true,
// that loaded item would be destroyed and replaced by a fresh one.
void SceneSerialization::ChangedBackground(const std::string& key, bool isDelete) {
    runtimeBackground = ObjectIn(TableOf(backgrounds, "background sets"), key).GetComponent<EditorRuntimeBackground>();
    if (isDelete) {
        Object& room = GameObjectRoot::RootScene();
        // Where the old one lay, else first: among equals the room draws in hierarchy order, and the walls belong
        // behind the items already placed.
        int place = 0;
        // Read before the old item is destroyed. An old item at index 2 puts the new one at 2; one
        // that lies outside the room does not count and leaves 0.
        if (backrgoundItem && backrgoundItem->Parent() == &room) place = backrgoundItem->SiblingIndex();
        // At once, so that a save in this frame does not write the old one too.
        if (backrgoundItem) DestroyNow(backrgoundItem);
        Object& item = Instantiate(*runtimeBackground->backgroundItem);
        // In the room, unlike the items of the palette, so that the layout holds the background it was made on.
        item.SetParent(&room);
        // The index counts among the room's children, so the parent has to be set first.
        item.SetSiblingIndex(place);
        if (const Ref<Item> data = item.GetComponent<Item>()) data->StoreInstanID = std::to_string(item.EngineId());
        backrgoundItem = &item;
    }
    // Raised last, so that listeners find runtimeBackground and backrgoundItem already up to date.
    onBackgroundChanged();
}

Ref<Object> SceneSerialization::CreateItem(std::int64_t assetId, const GameEditor::SceneData& data) {
    const auto found = dict.find(assetId);
    if (found == dict.end() || !found->second) {
        ShowError(fmt::format("没有资源 》 {0}", assetId));
        return nullptr;
    }
    const bool choosesBackground = IsBackgroundItem(assetId) && !backrgoundItem;
    const auto set = sceneDict.find(assetId);
    // Before anything is made: a load that ends here would leave it outside the room, unseen by the next save.
    if (choosesBackground && set == sceneDict.end()) {
        throw std::out_of_range(fmt::format("the background item {} has no background set", assetId));
    }
    Object& instance = Instantiate(*found->second);
    if (onCreateItem) onCreateItem(instance, data);
    if (choosesBackground) {
        // Stored before the change is announced, so listeners see the new item. It also makes any
        // further background item of the same load an ordinary one that leaves the set as it is.
        backrgoundItem = &instance;
        ChangedBackground(set->second, false);
    }
    return &instance;
}

bool SceneSerialization::IsBackgroundItem(std::int64_t assetId) const {
    const auto found = backgroundDict.find(assetId);
    return found != backgroundDict.end() && found->second && found->second->GetComponent<BackgroundComponent>();
}

// The name is remembered only after the helper has returned, so a failed save leaves the earlier
// name in the preferences. Anything thrown ends as text in the panel, which stays open.
void SceneSerialization::Save() {
    const std::string name = name_Input ? name_Input->Value() : std::string();
    if (name.empty()) return ShowError("文件名称不能为空");
    try {
        const std::string path = GameEditor::SceneHelper::Save(name);
        ShowError("保存成功：" + path);
        prefs::SetString(kNamePreference, name);
    } catch (...) {
        const std::string message = log::Describe(std::current_exception());
        log::Error("{}", message);
        ShowError(message);
    }
}

void SceneSerialization::Load() {
    const std::string name = name_Input ? name_Input->Value() : std::string();
    if (name.empty()) return ShowError("文件名称不能为空");
    // The helper reads the whole file before it clears the room, so a name typed wrong loses nothing.
    const std::string result = GameEditor::SceneHelper::Load(
        name, [this](std::int64_t assetId, const GameEditor::SceneData& line) { return CreateItem(assetId, line); },
        &FilterItem, [&name] { return GameEditor::SceneHelper::ReadLines(name); },
        [this](bool beginning) {
            // Forgets the old room's background item. If it were still set, CreateItem would treat
            // the new layout's first background item as an extra one and the background set would
            // not change.
            if (beginning) backrgoundItem = nullptr;
        });
    // An empty result means success and closes the panel; any other text is shown, and the panel
    // stays open for another try.
    if (result.empty()) {
        Hide();
    } else {
        ShowError(result);
    }
}

}  // namespace rt
