#pragma once

#include <map>
#include <optional>
#include <set>

#include "pack/Support.h"

namespace rt::pack {

/// An asset in its stored form, on its way into the bundles.
struct AssetSource {
    std::string name;  ///< What the asset calls itself in the game.
    Json fields;
    Origin origin;
    std::set<std::string> references;  ///< Ids of the assets that its fields name.
    std::string payload;               ///< The bytes of its "file", when it has one.
};

/// A reference to an asset, and where it was written.
struct Link {
    std::string id;
    Origin origin;
};

/// Something that a content file declares and that can only be worked out once all files are in.
struct Declaration {
    Json value;
    Origin origin;
};

struct UnitSource {
    std::string name;
    bool movable = false;  ///< Whether a room lets it be dragged unless it says otherwise.
    Origin origin;
};

inline constexpr int kCharacterKind = 1000;  ///< The `ItemStateComponent` type of a character.

/// "template" of "template:unit/1200".
std::string KindOf(const std::string& assetId);
/// "unit/1200" of "template:unit/1200".
std::string PathOf(const std::string& assetId);
/// The component of that class on a stored node, or null.
const Json* FindComponent(const Json& node, std::string_view className);

/// Everything that the content files declare. An asset's id is "kind:path", which is also how others refer to it.
class Content {
public:
    static constexpr const char* kKeyValueTable = "KV";
    static constexpr const char* kConfigTable = "Config";
    static constexpr const char* kEffectTable = "EffectsManager";
    static constexpr const char* kRoomTable = "SceneManager";
    static constexpr const char* kSectionTable = "MainManger";
    static constexpr const char* kDressTable = "DressManager";

    explicit Content(Mistakes& mistakes);

    /// Takes in what one file evaluated to: a declaration, or lists of them to any depth.
    void Declare(const std::string& file, Json value);

    /// Returns the asset's id. Assets written inside `fields` become assets of their own.
    std::string AddAsset(const std::string& kind, const std::string& path, Json fields, const Origin& origin);
    void AddEntry(const std::string& table, const std::string& key, Link link);
    /// Lists a unit's template in a table, under its id, unless it is there already.
    void ListUnit(const std::string& table, int64_t id, const Origin& origin);

    /// The id of the unit that `unit` gives by id or by name; throws when there is none.
    int64_t FindUnit(const Json& unit) const;
    static std::string TemplateOf(int64_t unitId);
    bool HasResource(const std::string& path, std::string_view kind) const;

    /// Replaces the marks that stand for a checked name (`<id:…>`, `<effect:…>`, `<clip:…>`) throughout `value`.
    void ResolveMarks(Json& value, const Origin& origin);

    /// Makes the unit catalogue and the tables into templates, and notes what each asset refers to.
    void Close();

    std::map<std::string, AssetSource> assets;
    std::map<int64_t, UnitSource> units;
    std::multimap<std::string, Link> resources;  ///< The built-in ones, by path.
    std::map<std::string, Link> bundles;         ///< By the name of the one asset that each lists.
    /// Each becomes an object with named references: "KV" a built-in resource, any other a bundle.
    std::map<std::string, std::map<std::string, Link>> tables;
    std::vector<Declaration> layouts;  ///< Rooms, map sections and stage sets.
    std::vector<Declaration> rows;     ///< Of the config tables.
    /// Each room again as a layout file of the editor, by room name, so that the editor opens the shipped rooms.
    std::map<std::string, std::string> roomLayouts;

private:
    void DeclareOne(Json declaration, const Origin& origin);
    void DeclareUnit(Json node, const Origin& origin);
    void AddResource(const std::string& path, Link link);
    void AddBundle(const std::string& name, Link link);
    Link LinkTo(Json value, const Origin& origin);
    void HoistInlineAssets(Json& value, const Origin& origin);
    std::string ResolveMark(std::string_view kind, const std::string& name, const Origin& origin);
    std::string AddTable(const std::string& path, const std::string& name, const std::map<std::string, Link>& entries);
    /// Keys in the order given, each with the id of an asset.
    std::string AddOrderedTable(const std::string& path, const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& entries);
    /// The catalogue groups: one for each room or kind of template file, and the names that the browsers skip
    /// ("player", "Hair", "monster", "background", "common" for the room's shared pieces, "Main" for the map's).
    void AddCatalogue();
    /// The room editor's background sets and previews, as "template:editor/backgrounds" and "…/previews".
    void AddEditorTables();
    std::string CatalogueGroupOf(int64_t id, const UnitSource& unit) const;

    Mistakes& mistakes_;
    std::multimap<std::string, int64_t> unitsByName_;
};

/// The part of the content that a file belongs to: "templates/home" for anything in or named like that folder.
std::string GroupOf(const std::string& file);

}  // namespace rt::pack
