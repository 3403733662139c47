/*
 * Converts room units and characters to single lines of JSON and back. Each ToLine gathers its
 * fields in one JSON object and dumps it without line breaks, so that a file can hold one record
 * per line. Each Parse sends the text through ObjectOf first, which tells an empty line from a
 * broken one, and then picks out the fields with shared readers that treat a null like a missing
 * key. Nothing is caught here: a wrong type or broken JSON leaves Parse as an exception.
 */
#include "framework/rooms/SceneData.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Text.h"

namespace rt::Morvel {
namespace {

/// The float as its shortest text reads, so that 0.1f is written 0.1 and not as the double nearest to it.
Json Number(float value) {
    // Cast directly, 0.1f would become the double 0.10000000149011612 and be written so.
    const std::string text = ToText(value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json Vector(const JsonV3& v) { return {{"x", Number(v.x)}, {"y", Number(v.y)}, {"z", Number(v.z)}}; }

// The const operator[] needs the key to exist, so contains is asked first. It is false for a value
// that is no object too, so a position of 5 reads as three zeros and not as an error.
bool IsGiven(const Json& object, const char* key) { return object.contains(key) && !object[key].is_null(); }

/// Ids are written as text; the editor's files may hold them as numbers.
std::optional<std::string> ReadText(const Json& object, const char* key) {
    if (!IsGiven(object, key)) return std::nullopt;
    const Json& value = object[key];
    // Besides text only a whole number is taken: 42 becomes "42". A fraction or a bool goes on to
    // get, which throws.
    if (value.is_number_integer()) return value.dump();
    return value.get<std::string>();
}

/// A bool, a number or a text; a number that its field cannot hold makes the line unreadable.
template <class T>
T Checked(const Json& value) {
    // C++ counts bool as arithmetic, so it is excluded by name and goes to get, which takes only
    // true or false and throws for a 1.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        return NumberAs<T>(value);
    } else {
        return value.get<T>();
    }
}

template <class T>
T Read(const Json& object, const char* key) {
    return IsGiven(object, key) ? Checked<T>(object[key]) : T{};
}

JsonV3 ReadVector(const Json& object, const char* key) {
    // Each axis can be missing by itself as well: {"x":2} gives 2, 0, 0.
    if (!IsGiven(object, key)) return {};
    const Json& v = object[key];
    return {Read<float>(v, "x"), Read<float>(v, "y"), Read<float>(v, "z")};
}

/// The object of a line; nothing for a blank line or "null".
std::optional<Json> ObjectOf(std::string_view line) {
    // Json::parse throws on empty text, so blank lines are sorted out first. Valid JSON of another
    // kind, such as [1], is refused below, since the readers would find no key in it and give a
    // record of defaults.
    if (Trim(line).empty()) return std::nullopt;
    Json parsed = Json::parse(line);
    if (parsed.is_null()) return std::nullopt;
    if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
    return parsed;
}

}  // namespace

std::string SceneData::ToLine() const {
    Json line = {
        {"assetID", assetID},
        {"instanceID", TextOrNull(instanceID)},
        {"parentInstanceID", TextOrNull(parentInstanceID)},
        {"parentPlatInstanceID", TextOrNull(parentPlatInstanceID)},
        {"changeGameID", TextOrNull(changeGameID)},
        {"changeCase", changeCase},
        {"isCaseChange", isCaseChange},
        {"isDrag", isDrag},
        {"isActive", isActive},
        {"position", Vector(position)},
        {"rotation", Vector(rotation)},
        {"scale", Vector(scale)},
        {"AllPlat", nullptr},
    };
    // These two are added only when set, while the ids above are written as null. Both forms read
    // back as nothing.
    if (targetGameID) line["targetGameID"] = *targetGameID;
    if (musicState) line["musicState"] = *musicState;
    // An empty list is written as [] and a missing one as null, and Parse keeps them apart. An
    // unnamed surface still gets its entry, {"plat":null}, because entries are matched to surfaces
    // by position.
    if (AllPlat) {
        line["AllPlat"] = Json::array();
        for (const Platform& surface : *AllPlat) line["AllPlat"].push_back({{"plat", TextOrNull(surface.plat)}});
    }
    return line.dump();
}

std::optional<SceneData> SceneData::Parse(std::string_view text) {
    const std::optional<Json> line = ObjectOf(text);
    if (!line) return std::nullopt;
    SceneData data;
    data.assetID = Read<std::int64_t>(*line, "assetID");
    data.instanceID = ReadText(*line, "instanceID");
    data.parentInstanceID = ReadText(*line, "parentInstanceID");
    data.parentPlatInstanceID = ReadText(*line, "parentPlatInstanceID");
    data.changeGameID = ReadText(*line, "changeGameID");
    data.targetGameID = ReadText(*line, "targetGameID");
    // Read alone would turn a missing key into 0, and the next ToLine would then write a state for
    // a unit that had none.
    if (IsGiven(*line, "musicState")) data.musicState = Read<int>(*line, "musicState");
    data.changeCase = Read<int>(*line, "changeCase");
    data.isCaseChange = Read<bool>(*line, "isCaseChange");
    data.isDrag = Read<bool>(*line, "isDrag");
    data.isActive = Read<bool>(*line, "isActive");
    data.position = ReadVector(*line, "position");
    data.rotation = ReadVector(*line, "rotation");
    data.scale = ReadVector(*line, "scale");
    if (IsGiven(*line, "AllPlat")) {
        data.AllPlat.emplace();
        for (const Json& surface : (*line)["AllPlat"]) {
            // A null entry stays in the list as an unnamed surface. Dropped from the ids 7, null,
            // 9, it would shift 9 from the third surface to the second.
            data.AllPlat->push_back({surface.is_null() ? std::nullopt : ReadText(surface, "plat")});
        }
    }
    return data;
}

}  // namespace rt::Morvel

namespace rt {

std::string PlayerItem::ToLine() const {
    const Json line = {
        {"HumanAssetID", HumanAssetID},
        {"DressID", DressID},
        {"HeadgearID", HeadgearID},
        {"FaceMaskID", FaceMaskID},
        {"BlinderID", BlinderID},
        {"HairID", HairID},
        {"Nowstate", Nowstate},
        {"Scene", Scene},
        {"HairColor",
         {{"r", Morvel::Number(HairColor.r)},
          {"g", Morvel::Number(HairColor.g)},
          {"b", Morvel::Number(HairColor.b)},
          {"a", Morvel::Number(HairColor.a)}}},
    };
    // A line break inside a text is escaped by dump, so the record stays on one line.
    return line.dump();
}

std::optional<PlayerItem> PlayerItem::Parse(std::string_view text) {
    using Morvel::Read;
    const std::optional<Json> line = Morvel::ObjectOf(text);
    if (!line) return std::nullopt;
    // What a line leaves out keeps the value of a new character.
    PlayerItem item;
    // Leaves the field alone when the key is missing or null, where Read would give 0: a line
    // without Nowstate keeps -1. The type is taken from the field itself, so a number is checked
    // against what that field can hold.
    const auto take = [&](const char* key, auto& value) {
        if (Morvel::IsGiven(*line, key)) {
            value = Morvel::Checked<std::remove_reference_t<decltype(value)>>((*line)[key]);
        }
    };
    take("HumanAssetID", item.HumanAssetID);
    take("DressID", item.DressID);
    take("HeadgearID", item.HeadgearID);
    take("FaceMaskID", item.FaceMaskID);
    take("BlinderID", item.BlinderID);
    take("HairID", item.HairID);
    take("Nowstate", item.Nowstate);
    take("Scene", item.Scene);
    if (Morvel::IsGiven(*line, "HairColor")) {
        const Json& color = (*line)["HairColor"];
        // A given color replaces the default as a whole: {"r":1} gives 1, 0, 0 and an alpha of 0.
        item.HairColor = {Read<float>(color, "r"), Read<float>(color, "g"), Read<float>(color, "b"),
                          Read<float>(color, "a")};
    }
    return item;
}

}  // namespace rt
