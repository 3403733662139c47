/*
 * Replaces the keys that nodes carry with paths from the root. Gather walks the tree, strips the
 * keys, and collects table entries along with a map from key to path. AddToTable puts the entries
 * into the table component of the node that owns them. ResolveKeys runs last over the whole tree,
 * so a reference may stand before the node that it names.
 */
#include "pack/NodeKeys.h"

#include <map>

#include "pack/Content.h"

namespace rt::pack {
namespace {

constexpr const char* kTableClass = "NamedReferences";
constexpr std::string_view kKeyLead = "#@";

using Paths = std::multimap<std::string, std::string>;  ///< From key to "#child/grandchild".

// A key is a string, a list of strings, or `true` for the node's own name; other values are
// dropped.
std::vector<std::string> TakeKeys(Json& node) {
    if (!node.contains("key")) return {};
    const Json key = node["key"];
    node.erase("key");
    if (key.is_array()) return key;
    if (key == true) return {node.value("name", "")};
    return key.is_string() ? std::vector<std::string>{key} : std::vector<std::string>{};
}

void AddToTable(Json& node, const Json& entries) {
    if (entries.empty()) return;
    if (!FindComponent(node, kTableClass)) node["components"].push_back({{"class", kTableClass}});
    Json& data = (*const_cast<Json*>(FindComponent(node, kTableClass)))["data"];
    for (const Json& entry : entries) {
        // Covers entries written by hand as well as those just added. On a new table `data` is
        // null, which loops zero times and becomes a list at the first push_back.
        for (const Json& known : data) {
            if (known.at("key") == entry["key"]) throw std::runtime_error("repeated key " + entry["key"].dump());
        }
        data.push_back(entry);
    }
}

/// `reachable` is false below a node that has the name of an earlier sibling, since a path would lead to that one.
void Gather(Json& node, const std::string& path, bool reachable, Json& entries, Paths& paths) {
    for (const std::string& key : TakeKeys(node)) {
        if (!reachable) throw std::runtime_error("the key \"" + key + "\" needs a path of unique names: " + path);
        entries.push_back({{"key", key}, {"value", path}});
        paths.emplace(key, path);
    }
    if (!node.contains("children")) return;
    // The root is left to GatherKeys, which makes its table if needed. A node's own key goes to
    // the table above it, and its table takes those of its descendants.
    const bool ownsTable = path != "#" && FindComponent(node, kTableClass);
    Json ownEntries = Json::array();
    std::set<std::string> names;
    for (Json& child : node["children"]) {
        if (!child.is_object()) throw std::runtime_error("a child of " + path + " is not a node");
        const std::string name = child.value("name", "");
        // A nameless or repeated name is an error only if a key turns up at that node or below it.
        const bool unique = names.insert(name).second && !name.empty();
        Gather(child, path + (path == "#" ? "" : "/") + name, reachable && unique, ownsTable ? ownEntries : entries,
               paths);
    }
    AddToTable(node, ownEntries);
}

void ResolveKeys(Json& value, const Paths& paths) {
    if (value.is_structured()) {
        for (Json& element : value) ResolveKeys(element, paths);
    } else if (value.is_string() && value.get_ref<std::string&>().starts_with(kKeyLead)) {
        const std::string key = value.get<std::string>().substr(kKeyLead.size());
        // Two separate tables may hold the same key, but then a reference to it is ambiguous and
        // is refused.
        if (paths.count(key) != 1)
            throw std::runtime_error("dangling reference: " + value.dump() + " names no single node");
        value = paths.find(key)->second;
    }
}

}  // namespace

void GatherKeys(Json& root) {
    Json entries = Json::array();
    Paths paths;
    Gather(root, "#", true, entries, paths);
    AddToTable(root, entries);
    ResolveKeys(root, paths);
}

}  // namespace rt::pack
