/*
 * Turns one line of JSON text into a `SceneItem`, or into nothing. Absent keys take defaults,
 * while a value of the wrong type rejects the whole line.
 */
#include "behaviours/props/theatre/SceneItem.h"

#include <nlohmann/json.hpp>

namespace rt {
namespace {

using Json = nlohmann::ordered_json;

/// A key that the line lacks, or holds null, reads as `fallback`.
template <class T>
T Read(const Json& object, const char* key, T fallback = {}) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? fallback : found->template get<T>();
}

Vec3 ReadVector(const Json& object, const char* key, Vec3 fallback) {
    const auto found = object.find(key);
    // The fallback stands in only for the vector as a whole. An axis missing inside a present
    // object reads 0, so a scale of {"x": 2} gives (2, 0, 0).
    if (found == object.end() || !found->is_object()) return fallback;
    return {Read<float>(*found, "x"), Read<float>(*found, "y"), Read<float>(*found, "z")};
}

}  // namespace

std::optional<SceneItem> SceneItem::Parse(std::string_view text) {
    // With exceptions off, bad text yields a discarded value, which fails the object test below
    // just as null does.
    const Json line = Json::parse(text, nullptr, false);
    if (!line.is_object()) return std::nullopt;
    try {
        SceneItem item;
        item.assetID = Read<std::int64_t>(line, "assetID");
        item.instanceID = Read<int>(line, "instanceID");
        item.parentInstanceID = Read<int>(line, "parentInstanceID");
        item.isDrag = Read<bool>(line, "isDrag");
        item.position = ReadVector(line, "position", Vec3(0));
        item.scale = ReadVector(line, "scale", Vec3(1));
        if (const auto turn = line.find("rotation"); turn != line.end() && turn->is_object()) {
            item.rotation = Quat(Read<float>(*turn, "w", 1), Read<float>(*turn, "x"), Read<float>(*turn, "y"),
                                 Read<float>(*turn, "z"));
        }
        // Reached only if every conversion worked; a string under "assetID" throws instead and
        // ends in the catch.
        return item;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace rt
