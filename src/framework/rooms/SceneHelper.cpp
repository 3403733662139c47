/*
 * Builds a room's units from saved lines and writes the save files back. Build makes the units
 * line by line through Create and lays them on their carriers in a second pass; KeepTheWalls
 * inspects the finished room and uses Build again for what it adds. Unreadable saved lines are
 * logged and skipped, and reported through `damaged`, which is only ever set to true here, so one
 * flag can collect the result of several calls. SaveData merges the live characters with the old
 * file before it replaces anything.
 */
#include "framework/rooms/SceneHelper.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/Files.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/SaveFolder.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/rooms/EditorForPlat.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"

namespace rt::Morvel {
namespace {

constexpr const char* kFileEnd = ".txt";
constexpr const char* kDamagedCopyEnd = ".damaged.txt";

/// Whether the line names any of the unit's surfaces: an entry may leave its surface unnamed.
bool NamesASurface(const SceneData& line) {
    // A list whose entries are all unnamed counts like no list, and its unit's surfaces are then
    // left as they are.
    return line.AllPlat &&
           std::ranges::any_of(*line.AllPlat, [](const Platform& entry) { return entry.plat.has_value(); });
}

}  // namespace

std::string SceneHelper::GetDataPath(const std::string& key) {
    const std::string folder = SaveFolder();
    if (!files::FolderExists(folder)) {
        files::MakeFolder(folder);
        log::Error("{}", folder);
    }
    return folder + '/' + key + kFileEnd;
}

bool SceneHelper::HadGame(const std::string& name) {
    const std::string path = GetDataPath(name);
    // Comes after GetDataPath, which makes the folder, and before the question below, whose answer
    // may depend on how a save that was cut short is settled.
    files::FinishReplacing(SaveFolder());
    return files::Exists(path);
}

bool SceneHelper::IsUnfitRoomName(const std::string& name) {
    // SaveData writes the room beside the shared files under name + ".txt", so a room called
    // "humanData" would take the place of the characters.
    const bool isShared = name == kPlayerDataKey || name == kHumanDataKey || name == kDrawerKey;
    return isShared || name.empty() || name.starts_with('.') || name.find_first_of("/\\") != std::string::npos;
}

// The new character file holds the given characters first, then the old lines of all others. With
// 101 given and 101 and 102 in the old file, it gets the new line of 101 and the old line of 102,
// copied as text.
std::string SceneHelper::SaveData(const std::string& name, const std::string& room,
                                  const std::vector<PlayerItem>& characters, const std::string& drawer,
                                  const std::string& playerData) {
    std::string humanData;
    std::set<std::int64_t> saved;
    for (const PlayerItem& character : characters) {
        humanData += character.ToLine() + '\n';
        saved.insert(character.HumanAssetID);
    }
    // Characters that were not live this time keep their lines.
    if (const std::string path = GetDataPath(kHumanDataKey); files::Exists(path)) {
        bool damaged = false;
        for (const auto& [character, line] : ReadCharacters(files::ReadLines(path), damaged)) {
            if (!saved.contains(character.HumanAssetID)) humanData += line + '\n';
        }
        // Unreadable lines are not among those carried over, so the old file must be copied before
        // the replacement below drops them.
        if (damaged) KeepDamagedCopy(kHumanDataKey);
    }

    std::string roomPath = GetDataPath(name);
    log::Debug("savePath:{}", roomPath);
    files::ReplaceTogether(SaveFolder(), {
                                             {name + kFileEnd, room},
                                             {std::string(kHumanDataKey) + kFileEnd, humanData},
                                             {std::string(kDrawerKey) + kFileEnd, drawer},
                                             {std::string(kPlayerDataKey) + kFileEnd, playerData},
                                         });
    return roomPath;
}

// Gives the units that `isWanted` accepts, by template id. The first pass creates every unit
// directly under the room, in its world pose, and notes each named surface; the second moves the
// carried units under those surfaces, so a line may name a carrier that comes later in the file.
SceneHelper::UnitsById SceneHelper::Build(const Lines& lines, const std::function<bool(const Object&)>& isWanted,
                                          bool& damaged) {
    UnitsById wanted;
    std::map<std::string, Ref<Object>> surfaces;
    std::vector<std::pair<Ref<Object>, std::string>> carried;
    Object& room = GameObjectRoot::RootScene();
    for (const std::string& text : lines) {
        std::optional<SceneData> line;
        try {
            line = SceneData::Parse(text);
        } catch (const std::exception& failure) {
            log::Error("a damaged room line is skipped: {}: {}", failure.what(), text);
            damaged = true;
            continue;
        }
        if (!line) {
            log::Error("item == null");
            continue;
        }
        const Ref<Object> unit = Create(line->assetID, *line);
        // Asked before the null test, so that a camera line is not reported as a unit that failed
        // to load.
        if (line->assetID == AssetId::kRoomCamera) {
            log::Debug("the room camera is not placed: {}", text);
            continue;
        }
        if (!unit) {
            log::Write(log::Level::kException, fmt::format("Create error: Unable to load {}", line->assetID));
            continue;
        }

        Item& item = *unit->GetComponent<Item>();
        item.StoreInstanID = line->instanceID.value_or("");
        item.StoreparentInstanceID = line->parentInstanceID.value_or("");
        item.StoreparentplatInstanceID = line->parentPlatInstanceID.value_or("");
        item.StoreChangeGameID = line->changeGameID.value_or("");
        item.StoreTargetGameID = line->targetGameID.value_or("");
        item.IsActive = line->isActive;
        item.data_IsSave = line->isCaseChange;
        item.data_Changecase = line->changeCase;
        item.data_MusicState = line->musicState.value_or(0);

        unit->GetComponent<Unit>()->Init(line->isDrag);
        unit->SetActive(true);
        unit->SetParent(room);
        unit->SetPosition(line->position.ToVector());
        const Ref<NamedReferences> parts = unit->GetComponent<NamedReferences>();
        if (parts && parts->ContainsKey("mask")) {
            if (const Ref<Object> mask = parts->Get<Object>("mask")) mask->SetAsLastSibling();
        }
        // The room lies at the origin, unturned and unscaled, while it is built.
        unit->SetEulerAngles(line->rotation.ToVector());
        // Local scale equals world scale only while the unit hangs directly under the room, so
        // this must come before the second pass.
        unit->SetLocalScale(line->scale.ToVector());

        if (NamesASurface(*line)) {
            const std::vector<Ref<Object>> own = OwnSurfaces(*unit);
            // Entry i names surface i in hierarchy order, and a surplus on either side is ignored:
            // with three surfaces and the entries 7 and null, only the first surface can be found
            // by id. If two surfaces share an id, the later one is found.
            for (std::size_t i = 0; i < own.size() && i < line->AllPlat->size(); ++i) {
                const std::optional<std::string>& id = (*line->AllPlat)[i].plat;
                if (!id) continue;
                own[i]->SetName(*id);
                surfaces[*id] = own[i];
            }
        }
        if (line->parentPlatInstanceID && !line->parentPlatInstanceID->empty()) {
            carried.emplace_back(unit, *line->parentPlatInstanceID);
        }
        // `isWanted` may be empty, as it is for KeepTheWalls. Of several units with one template
        // id only the first is returned; the others still stand in the room.
        if (isWanted && isWanted(*unit)) {
            if (Find(wanted, line->assetID)) {
                log::Error("已存在人物{}", line->assetID);
            } else {
                wanted.emplace_back(line->assetID, unit);
            }
        }
        // Last, because the unit was switched on above for its setup.
        unit->SetActive(line->isActive);
    }
    // Only now, when every surface of the file exists. World poses are kept, so what lies on a mirrored surface
    // keeps the look that it was saved with. Of units whose lines say that each carries the other (a damaged file),
    // the one that comes last stays in the room.
    for (const auto& [unit, surfaceId] : carried) {
        const auto surface = surfaces.find(surfaceId);
        // A unit whose carrier is not found stays under the room, where its line placed it.
        if (!unit || surface == surfaces.end() || !surface->second) continue;
        // Asked for each unit in turn, as those laid before it have already changed the tree.
        // Moving a unit below itself would close a loop.
        if (surface->second->IsWithin(*unit)) {
            log::Error("a unit is not laid on a surface that it carries itself: {}", surfaceId);
            damaged = true;
            continue;
        }
        unit->SetParent(surface->second);
    }
    return wanted;
}

Ref<Object> SceneHelper::Find(const UnitsById& units, std::int64_t assetId) {
    // A plain search, since the list keeps the order of building; the first match wins.
    const auto found = std::ranges::find(units, assetId, &UnitsById::value_type::first);
    return found == units.end() ? nullptr : found->second;
}

// Makes the unit and records its surface ids, in an EditorForPlat on each surface and in the
// item's list; placing it is left to Build. A unit without an item is returned with no ids
// recorded.
Ref<Object> SceneHelper::Create(std::int64_t assetId, const SceneData& line) {
    const Ref<Unit> unit = UnitManager::Inst->Create(assetId);
    if (!unit) return nullptr;
    const Ref<Item> item = unit->GetItem();
    if (!item) return unit->Entity();
    item->Plat = {};
    if (NamesASurface(line)) {
        const std::vector<Ref<Object>> own = OwnSurfaces(unit->Entity());
        for (std::size_t i = 0; i < own.size(); ++i) {
            // Beyond the listed entries a surface is named by its own new id; an entry without an id names none.
            std::optional<std::string> id = ToText(own[i]->EngineId());
            // With three surfaces and the entries 7 and null, the first gets 7, the second none,
            // and the third its engine id, say 58. The item's list is then 7, 58: shorter than the
            // surfaces, so its positions do not match theirs.
            if (i < line.AllPlat->size()) id = (*line.AllPlat)[i].plat;
            own[i]->GetOrAddComponent<EditorForPlat>().InstanID = id.value_or("");
            if (id) item->Plat.push_back(*id);
        }
    }
    return unit->Entity();
}

void SceneHelper::KeepTheWalls(const Lines& shipped, bool& damaged) {
    // Walls that are switched off count as well; otherwise a second set would be built over them.
    if (GameObjectRoot::RootScene().GetComponentInChildren<BackgroundComponent>(Inactive::kInclude)) return;
    Lines walls;
    for (const std::string& text : shipped) {
        const std::optional<SceneData> line = SceneData::Parse(text);
        Ref<Object> unitTemplate;
        // The template is examined, not a unit, so nothing is created for the lines that are
        // passed over.
        if (line && UnitsAll::Inst && UnitsAll::Inst->GetGame(line->assetID, unitTemplate) &&
            (unitTemplate->GetComponent<BackgroundComponent>() ||
             unitTemplate->GetComponent<BackgroundSkyComponent>())) {
            walls.push_back(text);
        }
    }
    log::Error("the saved room has no walls: {} units of its definition are built in their place", walls.size());
    damaged = true;
    Build(walls, nullptr, damaged);
}

// Each text is kept beside its parsed form so that SaveData can write it back unchanged. Blank and
// "null" lines drop out without counting as damage.
std::vector<std::pair<PlayerItem, std::string>> SceneHelper::ReadCharacters(const Lines& lines, bool& damaged) {
    std::vector<std::pair<PlayerItem, std::string>> characters;
    for (const std::string& line : lines) {
        try {
            if (const std::optional<PlayerItem> character = PlayerItem::Parse(line)) {
                characters.emplace_back(*character, line);
            }
        } catch (const std::exception& failure) {
            log::Error("a damaged character line is skipped: {}: {}", failure.what(), line);
            damaged = true;
        }
    }
    return characters;
}

std::optional<SceneHelper::Lines> SceneHelper::ReadSaved(const std::string& key) {
    const std::string path = GetDataPath(key);
    // A missing file gives nothing, while an empty one still gives its list of lines.
    if (!files::Exists(path)) return std::nullopt;
    return files::ReadLines(path);
}

void SceneHelper::KeepDamagedCopy(const std::string& key) {
    const std::string copy = SaveFolder() + '/' + key + kDamagedCopyEnd;
    // A copy that fails is logged and goes no further, so it cannot stop the save that asked for
    // it.
    try {
        files::Replace(copy, files::Read(GetDataPath(key)));
        log::Error("the damaged {} is kept as {}", GetDataPath(key), copy);
    } catch (const std::exception&) {
        log::Exception();
    }
}

}  // namespace rt::Morvel
