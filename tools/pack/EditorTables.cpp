// The room editor's tables, worked out from the units: a background set for each room's walls, and a preview
// picture for each template.
#include "pack/Content.h"

namespace rt::pack {
namespace {

/// The walls of a room: a unit whose background component lists its pictures. Skies have a class of their own.
const Json* WallsOf(const Json& node) {
    if (!node.contains("components")) return nullptr;
    for (const Json& component : node["components"]) {
        if (component.value("class", "").ends_with("BackgroundComponent") && component.contains("sprites"))
            return &component;
    }
    return nullptr;
}

/// The picture of the unit's part "sprite", or null.
const Json* SpriteOf(const Json& node) {
    if (!node.contains("children")) return nullptr;
    for (const Json& child : node["children"]) {
        if (child.value("name", "") != "sprite") continue;
        const Json* renderer = FindComponent(child, "SpriteRenderer");
        return renderer && renderer->contains("sprite") ? &(*renderer)["sprite"] : nullptr;
    }
    return nullptr;
}

}  // namespace

void Content::AddEditorTables() {
    // The sets in the order of their rooms' ids, the home's first.
    Json sets = Json::array();
    std::map<std::string, Link> previews;
    for (const auto& [id, unit] : units) {
        const Json& node = assets.at(TemplateOf(id)).fields;
        if (const Json* walls = WallsOf(node)) {
            const Json set = {{"class", "EditorRuntimeBackground"},
                              {"backgroundItem", TemplateOf(id)},
                              {"spriteRenderers", (*walls)["sprites"]}};
            const std::string path = "editor/background/" + unit.name;
            sets.push_back(
                {{"key", unit.name},
                 {"value", AddAsset("template", path, {{"name", unit.name}, {"components", Json::array({set})}},
                                    {"(the packer)", path})}});
        }
        if (const Json* sprite = SpriteOf(node); sprite && sprite->is_string()) {
            previews.emplace(unit.name, Link{*sprite, unit.origin});
        }
    }
    const Json table = {{"class", "NamedReferences"}, {"data", sets}};
    AddAsset("template", "editor/backgrounds", {{"name", "backgrounds"}, {"components", Json::array({table})}},
             {"(the packer)", "editor/backgrounds"});
    AddTable("editor/previews", "preview", previews);
}

}  // namespace rt::pack
