#include "editor/layout/SceneData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "framework/rooms/SceneData.h"

namespace rt::GameEditor {
namespace {

/// The keys of the game's room line that a layout does not have.
constexpr const char* kRoomOnlyKeys[] = {"changeGameID", "changeCase", "isCaseChange", "targetGameID"};

Morvel::JsonV3 ToRoom(const JsonV3& v) { return {v.X, v.Y, v.Z}; }
JsonV3 FromRoom(const Morvel::JsonV3& v) { return {v.x, v.y, v.z}; }

}  // namespace

// Both ways go through the game's room line, so that numbers, ids and missing keys are read and written alike.
std::string SceneData::ToLine() const {
    Morvel::SceneData line;
    line.assetID = AssetID;
    line.instanceID = InstanceID;
    line.parentInstanceID = ParentInstanceID;
    line.parentPlatInstanceID = ParentPlatInstanceID;
    line.isDrag = IsDrag;
    line.isActive = IsActive;
    line.position = ToRoom(Position);
    line.rotation = ToRoom(Rotation);
    line.scale = ToRoom(Scale);
    line.AllPlat.emplace();
    for (const Platform& surface : plat) line.AllPlat->push_back({surface.InstanceID});

    Json written = Json::parse(line.ToLine());
    for (const char* key : kRoomOnlyKeys) written.erase(key);
    return written.dump();
}

std::optional<SceneData> SceneData::Parse(std::string_view text) {
    const std::optional<Morvel::SceneData> line = Morvel::SceneData::Parse(text);
    if (!line) return std::nullopt;
    SceneData data;
    data.AssetID = line->assetID;
    data.InstanceID = line->instanceID.value_or("");
    data.ParentInstanceID = line->parentInstanceID;
    data.ParentPlatInstanceID = line->parentPlatInstanceID;
    data.IsDrag = line->isDrag;
    data.IsActive = line->isActive;
    data.Position = FromRoom(line->position);
    data.Rotation = FromRoom(line->rotation);
    data.Scale = FromRoom(line->scale);
    if (line->AllPlat) {
        for (const Morvel::Platform& surface : *line->AllPlat) data.plat.push_back({surface.plat});
    }
    return data;
}

}  // namespace rt::GameEditor
