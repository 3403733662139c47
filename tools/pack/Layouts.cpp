/*
 * Turns layout declarations into lines of JSON, one for each placed unit. BuildLayouts resolves
 * the marks of a declaration and hands it to BuildLayout, which feeds the placements to a Layout
 * as saved text, as nested room placements or as plain rows. The Layout gathers the lines and the
 * ids of the units in them. BuildLayout then stores the joined text as an asset and enters it in
 * the room or section table. Except for a stage set, it also lists the units in a table named
 * after the bundle.
 */
#include "pack/Layouts.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "editor/layout/SceneData.h"
#include "pack/Surfaces.h"

namespace rt::pack {
namespace {

constexpr double kPixelsPerUnit = 100;
constexpr double kRoomBottom = -3.75;
// Section 3 has the key "103" in the section table, while its bundle is "Main_3".
constexpr int kFirstSectionKey = 100;

/// A placement with its unit found and its lengths in world units.
struct Placement {
    // Members are initialised in the order of their declaration, so `id` must stay ahead of `drag`
    // and `node`, which look the unit up by it. A y of 250 becomes 2.5 units, while z is taken as
    // written. A null x counts as 0 here, but AddRoomLine still tells null from 0 for a carried
    // unit.
    Placement(const Content& content, const Json& written)
        : id(content.FindUnit(written.at("unit"))),
          position(written.at("x").is_null() ? 0.0 : written["x"].get<double>() / kPixelsPerUnit,
                   written.at("y").get<double>() / kPixelsPerUnit, written.at("z").get<double>()),
          scale(written.at("scale").at(0).get<double>(), written["scale"].at(1).get<double>(), 1),
          turn(written.at("turn")),
          drag(written.at("drag").is_null() ? content.units.at(id).movable : written["drag"].get<bool>()),
          node(content.assets.at(Content::TemplateOf(id)).fields) {}

    glm::dmat4 Matrix() const { return Pose(position, turn, scale); }

    int64_t id;
    glm::dvec3 position;
    glm::dvec3 scale;
    double turn;
    bool drag;
    // Refers into the content's assets, so a Placement must not outlive them.
    const Json& node;
};

// Rounds to six decimals. Adding 0.0 turns a negative zero into a plain one, so -1e-9 is written
// as 0.0 and not as -0.0.
double Tidy(double value) { return std::round(value * 1e6) / 1e6 + 0.0; }

Json Vector(const glm::dvec3& vector) { return {{"x", Tidy(vector.x)}, {"y", Tidy(vector.y)}, {"z", Tidy(vector.z)}}; }

// A turn of `turn` degrees about the z axis, built from the half angle: 90 gives z and w of
// 0.707107.
Json Quaternion(double turn) {
    const double half = glm::radians(turn) / 2;
    return {{"x", 0.0}, {"y", 0.0}, {"z", Tidy(std::sin(half))}, {"w", Tidy(std::cos(half))}};
}

/// The lines of one layout and the units that they place.
class Layout {
public:
    Layout(const Content& content, Mistakes& mistakes, const Origin& origin)
        : content_(content), mistakes_(mistakes), origin_(origin) {}

    /// Calls `place` for each placement in lists of any depth; a mistake in one does not hide those in the next.
    void ForEach(const Json& placements, const std::function<void(const Json&)>& place) {
        if (placements.is_array()) {
            for (const Json& element : placements) ForEach(element, place);
        } else if (!placements.is_null()) {
            mistakes_.Guard(origin_, [&] { place(placements); });
        }
    }

    void PlaceInRoom(const Json& written) {
        Placement placement(content_, written);
        placement.position.y += kRoomBottom;
        // The null ids say that nothing carries this unit.
        AddRoomLine(placement, written, nullptr, nullptr);
    }

    /// A row of a map section or of a stage set.
    void AddRow(const Json& written, bool inRoom) {
        Placement placement(content_, written);
        if (inRoom) placement.position.y += kRoomBottom;
        Json row = {{"assetID", placement.id},
                    {"position", Vector(placement.position)},
                    {"scale", Vector(placement.scale)},
                    {"rotation", Quaternion(placement.turn)}};
        const Json* house = FindComponent(placement.node, "HouseComponent");
        if (inRoom) row["isDrag"] = placement.drag;
        // A section's row has a scene, empty for a unit without a HouseComponent; a set's row has
        // a drag flag instead.
        if (!inRoom) row["scene"] = house ? house->value("sceneName", "") : "";
        Add(row);
    }

    /// Takes the lines of a file that the editor saved.
    void AddFile(const std::string& file) {
        int number = 0;
        for (const std::string& line : Split(file, '\n')) {
            // Blank lines count too, so that the number in a mistake matches the line in the saved
            // file.
            ++number;
            if (line.find_first_not_of(" \r") == std::string::npos) continue;
            mistakes_.Guard({origin_.file, fmt::format("{}, line {}", origin_.key, number)}, [&] {
                Json parsed = Json::parse(line);
                // The saved reference is swapped for the unit's numeric id, which Add needs. The
                // other fields pass through unchanged.
                parsed["assetID"] = content_.FindUnit(parsed.at("assetID"));
                Add(parsed);
            });
        }
    }

    /// No newline ends it: the game reads the empty piece after one as a faulty line.
    std::string Text() const { return fmt::format("{}", fmt::join(lines_, "\n")); }
    /// The same lines as the editor writes them, each ended by a newline.
    std::string LayoutText() const {
        std::string text;
        for (const std::string& line : lines_) text += GameEditor::SceneData::Parse(line)->ToLine() + '\n';
        return text;
    }
    const std::set<int64_t>& Units() const { return units_; }

private:
    void Add(const Json& line) {
        units_.insert(line["assetID"].get<int64_t>());
        // Without an indent, dump() escapes newlines inside strings, so each entry stays on one
        // line.
        lines_.push_back(line.dump());
    }

    // Adds the line of a unit and then, depth first, those of all that it carries. Instances and
    // surfaces draw their ids from one counter: a first unit with two surfaces takes "1", its
    // surfaces "2" and "3", and its first load "4". A unit without surfaces gets null in place of
    // a list.
    void AddRoomLine(const Placement& placement, const Json& written, const Json& carrierId, const Json& surfaceId) {
        const std::string instanceId = std::to_string(++lastInstanceId_);
        const std::vector<Surface> surfaces = FindSurfaces(placement.node);
        Json surfaceIds = surfaces.empty() ? Json() : Json::array();
        for (size_t i = 0; i < surfaces.size(); ++i)
            surfaceIds.push_back({{"plat", std::to_string(++lastInstanceId_)}});
        Add({{"assetID", placement.id},
             {"instanceID", instanceId},
             {"parentInstanceID", carrierId},
             {"parentPlatInstanceID", surfaceId},
             {"isDrag", placement.drag},
             {"isActive", written.at("active")},
             {"position", Vector(placement.position)},
             {"rotation", Vector({0, 0, placement.turn})},
             {"scale", Vector(placement.scale)},
             {"AllPlat", surfaceIds}});

        // The carrier's line is already in, so a faulty load is reported by itself and the other
        // loads are still tried.
        ForEach(written.at("on"), [&](const Json& load) {
            const size_t index = ChooseSurface(surfaces, load.at("surface"), content_.units.at(placement.id).name);
            Placement carried(content_, load);
            // Kept before the position is overwritten with the spot on the surface. The written
            // numbers are offsets for a carried unit, and kRoomBottom is not added again because
            // the carrier's position already includes it.
            const glm::dvec3 offset = carried.position;
            // A character sits on a seat as a drop would seat it; anything else lands on the surface.
            const std::optional<bool> adult = CharacterIsAdult(carried.node);
            carried.position =
                adult ? surfaces[index].Seat(placement.Matrix(), *adult)
                      : surfaces[index].Landing(placement.Matrix(), DragHeight(carried.node) * carried.scale.y);
            // A null x keeps the spot that the surface chose, while 0 puts the load at the
            // carrier's own x.
            if (!load["x"].is_null()) carried.position.x = placement.position.x + offset.x;
            carried.position += glm::dvec3(0, offset.y, offset.z);
            AddRoomLine(carried, load, instanceId, surfaceIds[index]["plat"]);
        });
    }

    // Takes a surface by its index or its name; the first match wins. It throws when there is
    // none, so the index that it returns is in range for the caller.
    static size_t ChooseSurface(const std::vector<Surface>& surfaces, const Json& wanted, const std::string& carrier) {
        for (size_t i = 0; i < surfaces.size(); ++i) {
            if (wanted == i || wanted == surfaces[i].name) return i;
        }
        throw std::runtime_error(fmt::format("dangling reference: {} has no surface {}", carrier, wanted.dump()));
    }

    const Content& content_;
    Mistakes& mistakes_;
    Origin origin_;
    std::vector<std::string> lines_;
    std::set<int64_t> units_;
    int lastInstanceId_ = 0;
};

void BuildLayout(Content& content, Mistakes& mistakes, const Json& declaration, const Origin& origin) {
    const std::string kind = declaration["kind"];
    const Json& placements = declaration.at("placements");
    Layout layout(content, mistakes, origin);
    // Text is read as a saved layout whatever the kind, and its positions get no kRoomBottom.
    if (placements.is_string()) {
        layout.AddFile(placements);
    } else if (kind == "room") {
        layout.ForEach(placements, [&](const Json& written) { layout.PlaceInRoom(written); });
    } else {
        layout.ForEach(placements, [&](const Json& written) { layout.AddRow(written, kind == "set"); });
    }

    const bool isSection = kind == "section";
    const int index = declaration.value("id", 0);
    const std::string key =
        isSection ? std::to_string(kFirstSectionKey + index) : declaration.at("name").get<std::string>();
    const std::string text = content.AddAsset("text", kind + "/" + key, {{"text", layout.Text()}}, origin);
    content.AddEntry(isSection ? Content::kSectionTable : Content::kRoomTable, key, {text, origin});
    // A set shares the room table with the rooms but gets neither a bundle nor a layout file.
    if (kind == "set") return;
    if (!isSection) content.roomLayouts[key] = layout.LayoutText();

    const std::string bundle = isSection ? fmt::format("Main_{}", index) : key;
    // ComposeOutput lowers the case of bundle names to make file names, so "Kitchen" and "kitchen"
    // would end up as one file.
    for (const auto& [other, entries] : content.tables) {
        if (ToLower(other) == ToLower(bundle)) throw std::runtime_error("repeated bundle name " + bundle);
    }
    // Makes the table even when the layout places nothing, so that the bundle still has an entry.
    content.tables.try_emplace(bundle);
    for (const int64_t id : layout.Units()) content.ListUnit(bundle, id, origin);
}

}  // namespace

void BuildLayouts(Content& content, Mistakes& mistakes) {
    for (auto& [declaration, origin] : content.layouts) {
        mistakes.Guard(origin, [&] {
            // Must come before BuildLayout, which reads the declaration that this changes in
            // place.
            content.ResolveMarks(declaration, origin);
            BuildLayout(content, mistakes, declaration, origin);
        });
    }
}

}  // namespace rt::pack
