/*
 * Collects declarations into units, assets, resources, bundles and tables, and joins them into one
 * linked set. `Declare` sorts each value by its kind; inline assets are lifted out and replaced by
 * references on the way in. Rows and layouts are just stored for other steps, because they may
 * name things declared later. `Close` comes last: it resolves the marks left in assets, builds the
 * catalogue, wraps the tables as templates and lists what each asset refers to. Refusals are
 * exceptions, which `Guard` ties to the origin of the declaration.
 */
#include "pack/Content.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/NodeKeys.h"

namespace rt::pack {
namespace {

constexpr int64_t kLargestUnitId = 300000;
// These groups come last in the grouped catalogue, in this order.
constexpr const char* kKindGroups[] = {"player", "Hair", "monster", "background", "common", "Main"};
constexpr std::string_view kAssetKinds[] = {"sprite", "sound",    "video",    "font",
                                            "text",   "skeleton", "animator", "template"};

bool IsReference(const Json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    const size_t colon = text.find(':');
    // "sprite:cup" is a reference, while "https:" or "a: b" is not, because the part before the
    // first colon must be a known kind.
    return colon != std::string::npos && std::ranges::count(kAssetKinds, std::string_view(text).substr(0, colon)) > 0;
}

void CollectReferences(const Json& value, std::set<std::string>& references) {
    if (IsReference(value)) references.insert(value.get<std::string>());
    if (!value.is_structured()) return;
    for (const Json& element : value) CollectReferences(element, references);
}

std::string AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

/// How a declaration is called in a report.
std::string KeyOf(const Json& declaration) {
    std::string key = AsText(declaration["declare"]);
    for (const char* part : {"table", "id", "key", "path", "name"}) {
        if (declaration.contains(part)) key += " " + AsText(declaration[part]);
    }
    if (declaration.contains("row") && declaration["row"].contains("Id")) key += " " + AsText(declaration["row"]["Id"]);
    return key;
}

// Removes the key from the object as well, so that what remains can be used as the fields of an
// asset.
Json Take(Json& object, const char* key, Json otherwise = nullptr) {
    if (!object.contains(key)) return otherwise;
    Json value = std::move(object[key]);
    object.erase(key);
    return value;
}

[[noreturn]] void Repeated(std::string_view what, const Origin& first) {
    throw std::runtime_error(fmt::format("repeated {}; first in {}", what, first.file));
}

}  // namespace

std::string KindOf(const std::string& assetId) { return assetId.substr(0, assetId.find(':')); }

std::string PathOf(const std::string& assetId) { return assetId.substr(assetId.find(':') + 1); }

// Drops the extension and keeps at most two levels: "templates/home.jsonnet" and
// "templates/home/things.jsonnet" both give "templates/home", and "base.jsonnet" gives "base".
std::string GroupOf(const std::string& file) {
    const auto folders = Split(file.substr(0, file.rfind('.')), '/');
    return folders.size() > 1 ? folders[0] + "/" + folders[1] : folders[0];
}

// The result points into `node` and is good as long as the node is not changed. It is null when
// there is no such component.
const Json* FindComponent(const Json& node, std::string_view className) {
    if (!node.contains("components")) return nullptr;
    for (const Json& component : node["components"]) {
        if (component.contains("class") && component["class"] == className) return &component;
    }
    return nullptr;
}

Content::Content(Mistakes& mistakes) : mistakes_(mistakes) {
    // The game asks for these at start-up, however little they hold.
    for (const char* table : {kKeyValueTable, kConfigTable, kEffectTable, kRoomTable, kSectionTable, kDressTable}) {
        // Looking a table up creates it, so `Close` makes a bundle of it even if nothing is ever
        // entered.
        tables[table];
    }
}

// Takes lists nested to any depth and ignores null, so a declaration may yield nothing.
void Content::Declare(const std::string& file, Json value) {
    if (value.is_array()) {
        for (Json& element : value) Declare(file, std::move(element));
    } else if (value.contains("declare")) {
        // The key is read before the value is taken apart below.
        const Origin origin{file, KeyOf(value)};
        // Further declarations attached to this one. They are taken out so as not to end up among
        // its fields, and are declared under their own keys after it.
        Json also = Take(value, "also");
        mistakes_.Guard(origin, [&] { DeclareOne(std::move(value), origin); });
        Declare(file, std::move(also));
    } else if (!value.is_null()) {
        // The dump escapes all but ASCII, so cutting it at 80 bytes cannot split a character.
        mistakes_.Add({file, ""}, "not a declaration: " + value.dump(-1, ' ', true).substr(0, 80));
    }
}

void Content::DeclareOne(Json declaration, const Origin& origin) {
    const std::string what = Take(declaration, "declare");
    if (what == "unit") {
        DeclareUnit(std::move(declaration), origin);
    } else if (what == "asset") {
        AddAsset(declaration.at("kind"), declaration.at("path"), Take(declaration, "fields"), origin);
    } else if (what == "resource") {
        AddResource(declaration.at("path"), LinkTo(Take(declaration, "value"), origin));
    } else if (what == "entry") {
        AddEntry(declaration.at("table"), AsText(declaration.at("key")), LinkTo(Take(declaration, "value"), origin));
    } else if (what == "bundle") {
        AddBundle(declaration.at("name"), LinkTo(Take(declaration, "value"), origin));
    } else if (what == "row") {
        // Not checked yet: the row may name units from files that are read later.
        rows.push_back({std::move(declaration), origin});
    } else if (what == "room" || what == "section" || what == "set") {
        declaration["kind"] = what;
        layouts.push_back({std::move(declaration), origin});
    } else {
        throw std::runtime_error("unknown kind of declaration");
    }
}

void Content::DeclareUnit(Json node, const Origin& origin) {
    const Json written = Take(node, "id");
    if (!written.is_number_integer() || written < 0 || written > kLargestUnitId) {
        throw std::runtime_error(fmt::format("a unit's id is a whole number from 0 to {}", kLargestUnitId));
    }
    const int64_t id = written;
    // The unit is entered before its template is added. If a later step refuses the template,
    // whatever names the unit still finds it and is not reported too.
    const auto [unit, isNew] = units.emplace(id, UnitSource{node.at("name"), Take(node, "movable", false), origin});
    if (!isNew) Repeated("id", unit->second.origin);
    // Names may repeat; that is refused only when someone looks the name up and more than one unit
    // answers.
    unitsByName_.emplace(unit->second.name, id);
    AddAsset("template", PathOf(TemplateOf(id)), std::move(node), origin);
}

std::string Content::AddAsset(const std::string& kind, const std::string& path, Json fields, const Origin& origin) {
    const std::string id = kind + ":" + path;
    if (const auto first = assets.find(id); first != assets.end()) Repeated(id, first->second.origin);
    // In place before the steps that may refuse it, so that what refers to it is not reported as well.
    AssetSource& asset = assets[id] = {path, std::move(fields), origin, {}, {}};
    // Lifting inline assets out adds to `assets` while `asset` refers into it, so `assets` must be
    // a container whose references survive an insertion.
    HoistInlineAssets(asset.fields, origin);
    if (kind == "template") GatherKeys(asset.fields);
    return id;
}

// Replaces each {"inline": kind, "fields": ...} in the value by a reference to an asset of its
// own. Inline assets within such fields are handled when `AddAsset` comes back here for them.
void Content::HoistInlineAssets(Json& value, const Origin& origin) {
    if (value.contains("inline")) {
        // The path is a hash of the fields, so equal inline assets become one. It has to be taken
        // before the fields are moved away.
        const std::string kind = value["inline"], path = ShortHash(value.at("fields").dump());
        const std::string id = kind + ":" + path;
        if (!assets.contains(id)) AddAsset(kind, path, std::move(value["fields"]), origin);
        value = id;
    } else if (value.is_structured()) {
        for (Json& element : value) HoistInlineAssets(element, origin);
    }
}

Link Content::LinkTo(Json value, const Origin& origin) {
    HoistInlineAssets(value, origin);
    if (!IsReference(value)) throw std::runtime_error("not an asset: " + value.dump(-1, ' ', true).substr(0, 80));
    return {value, origin};
}

void Content::AddEntry(const std::string& table, const std::string& key, Link link) {
    // The first entry stays in place when a key is repeated, and the report names its file.
    const auto [entry, isNew] = tables[table].emplace(key, std::move(link));
    if (!isNew) Repeated("id " + key, entry->second.origin);
}

// Unlike `AddEntry` it accepts a repeat silently, so a unit may be listed as often as it is used.
void Content::ListUnit(const std::string& table, int64_t id, const Origin& origin) {
    tables[table].emplace(std::to_string(id), Link{TemplateOf(id), origin});
}

// One path may hold assets of different kinds, say a sprite and a sound. The same asset again
// changes nothing; another of the same kind is refused.
void Content::AddResource(const std::string& path, Link link) {
    for (auto [known, end] = resources.equal_range(path); known != end; ++known) {
        if (known->second.id == link.id) return;
        if (KindOf(known->second.id) == KindOf(link.id)) Repeated("path", known->second.origin);
    }
    resources.emplace(path, std::move(link));
}

void Content::AddBundle(const std::string& name, Link link) {
    if (name.empty() || name.find('/') != std::string::npos) throw std::runtime_error("not a name for a bundle file");
    for (const auto& [other, first] : bundles) {
        // Names that differ only in case would share a file, since "Home" is written as
        // "home.vbundle". Hence "config" clashes with "Config".
        if (ToLower(other) == ToLower(name)) Repeated("bundle name " + name, first.origin);
    }
    bundles.emplace(name, std::move(link));
}

bool Content::HasResource(const std::string& path, std::string_view kind) const {
    const auto [first, end] = resources.equal_range(path);
    return std::any_of(first, end, [&](const auto& resource) { return KindOf(resource.second.id) == kind; });
}

std::string Content::TemplateOf(int64_t unitId) { return fmt::format("template:unit/{}", unitId); }

int64_t Content::FindUnit(const Json& unit) const {
    // A number is tried as an id first. If no unit has it, it is looked up as a name, like a text.
    if (unit.is_number_integer() && units.contains(unit)) return unit;
    std::vector<int64_t> ids;
    for (auto [named, end] = unitsByName_.equal_range(AsText(unit)); named != end; ++named)
        ids.push_back(named->second);
    if (ids.empty()) throw std::runtime_error("missing template: there is no unit " + unit.dump());
    if (ids.size() > 1) {
        throw std::runtime_error(
            fmt::format("{} is the name of the units {}; give the id", unit.dump(), fmt::join(ids, ", ")));
    }
    return ids[0];
}

// Gives the text that replaces one mark. An effect must already be in its table, so effects have
// to be entered before any mark that names them is resolved.
std::string Content::ResolveMark(std::string_view kind, const std::string& name, const Origin& origin) {
    if (kind == "id") {
        // Digits alone are an id, anything else a name, so "<id:7>" and "<id:table>" can mean the
        // same unit.
        const bool isNumber = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
        return std::to_string(FindUnit(isNumber ? Json(std::stoll(name)) : Json(name)));
    }
    if (kind == "effect" && !tables[kEffectTable].contains(name)) throw std::runtime_error("missing effect " + name);
    // Using a clip is what makes its sound loadable below "music/". Using it twice is fine, as the
    // same asset is accepted again.
    if (kind == "clip") AddResource("music/" + name, {"sound:" + name, origin});
    return name;
}

void Content::ResolveMarks(Json& value, const Origin& origin) {
    if (value.is_structured()) {
        for (Json& element : value) ResolveMarks(element, origin);
    }
    if (!value.is_string() || value.get_ref<std::string&>().find('<') == std::string::npos) return;
    std::string text = value;
    // A text that is nothing but one id mark becomes a number: "<id:table>" gives 7, whereas
    // "<id:table>&2" gives the text "7&2". This is decided before the marks are replaced.
    const bool isOneId = text.starts_with("<id:") && text.find('>') == text.size() - 1;
    for (const std::string_view kind : {"id", "effect", "clip"}) {
        const std::string lead = fmt::format("<{}:", kind);
        // The search goes on from where the mark stood, because the replacement differs in length
        // from the mark.
        for (size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at)) {
            const size_t start = at + lead.size(), end = text.find('>', start);
            // A mark without its closing bracket is left as it is.
            if (end == std::string::npos) break;
            text.replace(at, end + 1 - at, ResolveMark(kind, text.substr(start, end - start), origin));
        }
    }
    value = isOneId ? Json(std::stoll(text)) : Json(text);
}

std::string Content::AddTable(const std::string& path, const std::string& name,
                              const std::map<std::string, Link>& entries) {
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry.first);
    // The map gives "10" before "9"; sorting by length puts "9" first, and being stable it keeps
    // equal lengths in order. Words are thus sorted by length too, then by letter.
    std::ranges::stable_sort(keys, {}, &std::string::size);  // Numbers in the order of their values.
    std::vector<std::pair<std::string, std::string>> ordered;
    for (const std::string& key : keys) ordered.emplace_back(key, entries.at(key).id);
    return AddOrderedTable(path, name, ordered);
}

// Keeps the order of `entries`, for tables whose order carries meaning. Adding the same path twice
// is refused like any repeated asset.
std::string Content::AddOrderedTable(const std::string& path, const std::string& name,
                                     const std::vector<std::pair<std::string, std::string>>& entries) {
    Json data = Json::array();
    for (const auto& [key, id] : entries) data.push_back({{"key", key}, {"value", id}});
    const Json references = {{"class", "NamedReferences"}, {"data", data}};
    return AddAsset("template", path, {{"name", name}, {"components", Json::array({references})}},
                    {"(the packer)", path});
}

// The tests run from the strongest to the weakest: a background component decides before the file
// does, so a sky declared in "templates/room.jsonnet" is "background" and not "common".
std::string Content::CatalogueGroupOf(int64_t id, const UnitSource& unit) const {
    const Json& node = assets.at(TemplateOf(id)).fields;
    if (node.contains("components")) {
        for (const Json& component : node["components"]) {
            const std::string className = component.value("class", "");
            if (className.ends_with("BackgroundComponent") || className == "BackgroundSkyComponent")
                return "background";
        }
    }
    const std::string group = GroupOf(unit.origin.file);
    if (group == "templates/characters") {
        const Json* state = FindComponent(node, "ItemStateComponent");
        // A unit of the characters' files that has no state, or a state of another type, counts as
        // hair.
        return state && state->value("type", 0) == kCharacterKind ? "player" : "Hair";
    }
    if (group == "templates/monsters") return "monster";
    if (group.starts_with("map")) return "Main";
    if (group == "templates/room" || group == "templates/room-camera" || group == "templates/drawer") return "common";
    const std::string_view folder = "templates/";
    // "templates/home" becomes "home"; a group outside that folder keeps its full name.
    return group.starts_with(folder) ? group.substr(folder.size()) : group;
}

void Content::AddCatalogue() {
    std::map<std::string, Link> all;
    std::map<std::string, std::map<std::string, Link>> groups;
    for (const auto& [id, unit] : units) {
        const Link link{TemplateOf(id), unit.origin};
        all[std::to_string(id)] = link;
        groups[CatalogueGroupOf(id, unit)][std::to_string(id)] = link;
    }
    // The plain catalogue has a single entry, "All", which leads to a second table with all units
    // by id.
    AddTable("catalogue", "Units", {{"All", {AddTable("catalogue/all", "All", all), {}}}});
    // The rooms' and other files' groups by name, then the kinds that the browsers leave out.
    std::vector<std::string> order;
    for (const auto& entry : groups) {
        if (std::ranges::find(kKindGroups, entry.first) == std::end(kKindGroups)) order.push_back(entry.first);
    }
    for (const char* kind : kKindGroups) {
        if (groups.contains(kind)) order.emplace_back(kind);
    }
    std::vector<std::pair<std::string, std::string>> grouped;
    for (const std::string& name : order)
        grouped.emplace_back(name, AddTable("catalogue/group/" + name, name, groups[name]));
    // Must not be sorted like the other tables, or the kinds would mix with the rooms.
    AddOrderedTable("catalogue/grouped", "Units", grouped);
}

// Call it once, after all declarations and tables are in. The order matters: marks become ids
// before references are collected, and the catalogue and tables come before that as well, since
// they are assets with references of their own.
void Content::Close() {
    for (auto& [id, asset] : assets) mistakes_.Guard(asset.origin, [&] { ResolveMarks(asset.fields, asset.origin); });
    AddCatalogue();
    AddEditorTables();
    for (const auto& [name, entries] : tables) {
        // A table has no declaration, so the first entry's origin stands for it in a report, and
        // an empty table falls back to the packer.
        const Origin origin = entries.empty() ? Origin{"(the packer)", name} : entries.begin()->second.origin;
        mistakes_.Guard(origin, [&] {
            const Link link{AddTable("table/" + name, name, entries), origin};
            // The key-value table is loaded by path as a resource, while the others become a
            // bundle each.
            name == kKeyValueTable ? AddResource(name, link) : AddBundle(name, link);
        });
    }
    for (auto& [id, asset] : assets) {
        // A text is content for the game to read, so words in it that look like a reference are
        // not followed.
        if (KindOf(id) != "text") CollectReferences(asset.fields, asset.references);
    }
}

}  // namespace rt::pack
