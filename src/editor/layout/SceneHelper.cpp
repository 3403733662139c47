#include "editor/layout/SceneHelper.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "engine/render/SortingGroup.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt::GameEditor {
namespace {

constexpr const char* kFolderFile = "path.txt";  ///< In the working folder: where layouts go instead.
constexpr const char* kSavedFolder = "/sceneData/";
constexpr const char* kFileEnd = ".txt";

/// Whether the name, made into a path, would lead out of the layouts' folder.
bool ReachesOutside(const std::string& name) {
    return name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos;
}

std::string FolderOf(const std::string& path) {
    const std::size_t end = path.find_last_of('/');
    return end == std::string::npos ? std::string() : path.substr(0, end);
}

/// Every item below the room root, its children in sibling order, each item before those below it.
std::vector<Ref<Item>> ItemsOfTheRoom() {
    std::vector<Ref<Item>> items;
    for (const Ref<Object>& child : GameObjectRoot::RootScene().Children()) {
        for (const Ref<Item>& item : child->GetComponentsInChildren<Item>(Inactive::kInclude)) items.push_back(item);
    }
    return items;
}

/// The item's surfaces as its table listed them before it carried anything: what it carries may have surfaces too.
std::vector<Ref<Object>> OwnSurfaces(Object& object, const UnitPlatformComponent& offered) {
    if (!offered.isInitPlatform) return Morvel::SceneHelper::OwnSurfaces(object);
    std::vector<Ref<Object>> surfaces;
    for (const Ref<PlatformComponent>& surface : offered.GetAll()) surfaces.emplace_back(surface->Entity());
    return surfaces;
}

SceneData RecordOf(Item& item) {
    Object& object = item.Entity();
    SceneData line;
    line.AssetID = item.assetId;
    line.InstanceID = item.StoreInstanID;
    line.ParentInstanceID = item.StoreparentInstanceID;
    if (const Ref<Object> parent = object.Parent(); parent && parent->GetComponent<PlatformComponent>()) {
        line.ParentPlatInstanceID = std::to_string(parent->EngineId());
    }
    if (const Ref<ItemStateComponent> state = object.GetComponent<ItemStateComponent>()) {
        line.IsDrag = state->isSceneDrag;
    }
    line.IsActive = true;
    line.Position = JsonV3::Of(object.Position());
    line.Rotation = JsonV3::Of(object.EulerAngles());
    // The world scale, as in the game's room line: a load sets it before the item is put on its surface.
    line.Scale = JsonV3::Of(object.WorldScale());
    if (const Ref<UnitPlatformComponent> offered = object.GetComponent<UnitPlatformComponent>()) {
        for (const Ref<Object>& surface : OwnSurfaces(object, *offered)) {
            log::Debug("???");
            line.plat.push_back({std::to_string(surface->EngineId())});
        }
    }
    return line;
}

/// The surface ids that a line gives its item: those before the first entry without one.
std::vector<std::string> NamedSurfaces(const SceneData& line) {
    std::vector<std::string> ids;
    for (const Platform& entry : line.plat) {
        if (!entry.InstanceID) break;
        ids.push_back(*entry.InstanceID);
    }
    return ids;
}

bool HasPart(const Ref<NamedReferences>& parts, const char* key) { return parts && parts->ContainsKey(key); }

/// Puts the object under `parent` where it stands, so that on a turned or mirrored surface it keeps the look that it
/// was saved with.
void Place(Object& object, Object& parent) { object.SetParent(parent); }

/// An item as its line describes it, still at the top level; its surfaces are entered in `surfaces` by their ids.
void SetUp(Object& object, const SceneData& line, std::map<std::string, Ref<Object>>& surfaces) {
    if (const Ref<Item> item = object.GetComponent<Item>()) {
        item->StoreInstanID = line.InstanceID;
        item->StoreparentInstanceID = line.ParentInstanceID.value_or("");
        item->StoreparentplatInstanceID = line.ParentPlatInstanceID.value_or("");
        item->IsActive = line.IsActive;
    }
    object.SetActive(line.IsActive);
    object.SetPosition(line.Position.ToVector());
    const Ref<NamedReferences> parts = object.GetComponent<NamedReferences>();
    if (HasPart(parts, "mask")) {
        if (const Ref<Object> mask = parts->Get<Object>("mask")) mask->SetAsLastSibling();
    }
    if (HasPart(parts, "sprite")) {
        object.SetEulerAngles(line.Rotation.ToVector());
        object.SetLocalScale(line.Scale.ToVector());
    }
    if (const Ref<ItemStateComponent> state = object.GetComponent<ItemStateComponent>()) {
        state->isSceneDrag = line.IsDrag;
    }
    if (!HasPart(parts, "Platform")) return;
    const std::vector<std::string> ids = NamedSurfaces(line);
    const std::vector<Ref<Object>> own = Morvel::SceneHelper::OwnSurfaces(object);
    for (std::size_t k = 0; k < ids.size() && k < own.size(); ++k) {
        own[k]->SetName(ids[k]);
        surfaces[ids[k]] = own[k];
    }
}

}  // namespace

std::string SceneHelper::GetPath(const std::string& name, bool isLoad) {
    if (ReachesOutside(name)) {
        throw std::invalid_argument("A layout's name is a plain name, without \"/\", \"\\\" or \"..\": " + name);
    }
    std::string path;
    if (files::Exists(kFolderFile)) {
        std::string folder = files::Read(kFolderFile);
        // A text editor ends the file with a line end, which belongs to no folder's name.
        while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
        path = folder + name + kFileEnd;
    } else {
        path = files::PersistentDataFolder() + kSavedFolder + name + kFileEnd;
        if (isLoad && !files::Exists(path)) {
            // The shipped rooms are read, never written: their folder is not made.
            return files::PackagedDataFolder() + '/' + kShippedFolder + '/' + name + kFileEnd;
        }
    }
    if (const std::string folder = FolderOf(path); !folder.empty() && !files::FolderExists(folder)) {
        log::Error("{}", folder);
        files::MakeFolder(folder);
    }
    return path;
}

std::string SceneHelper::Save(const std::string& name) {
    std::string text;
    for (const Ref<Item>& item : ItemsOfTheRoom()) text += RecordOf(*item).ToLine() + '\n';
    const std::string path = GetPath(name, false);
    files::Replace(path, text);
    log::Debug("savePath:{}", path);
    return path;
}

SceneHelper::Lines SceneHelper::ReadLines(const std::string& name) {
    const std::string path = GetPath(name, true);
    if (!files::Exists(path)) {
        const std::string message = "load error: File " + name + " could not be found";
        log::Error("{}", message);
        throw std::runtime_error(message);
    }
    return files::ReadLines(path);
}

std::vector<SceneData> SceneHelper::ReadRecords(const std::string& name, const Lines& lines, const Filter& filter) {
    std::vector<SceneData> records;
    std::set<std::string> surfaceIds;
    for (const std::string& text : lines) {
        std::optional<SceneData> line = SceneData::Parse(text);
        if (!line) {
            log::Error("{0}>>>>{1}>>>>>{2}>>>", name, text, "");
            continue;
        }
        // A line that is left out gives no surface, so its ids cannot clash with those that are built.
        if (filter && filter(line->AssetID)) continue;
        for (const std::string& id : NamedSurfaces(*line)) {
            if (!surfaceIds.insert(id).second) throw std::runtime_error("the surface id " + id + " is given twice");
        }
        records.push_back(std::move(*line));
    }
    return records;
}

std::string SceneHelper::Load(const std::string& name, const Factory& func, const Filter& filter,
                              const std::function<Lines()>& linesFun, const std::function<void(bool)>& BeginLoad) {
    std::vector<SceneData> records;
    try {
        records = ReadRecords(name, linesFun(), filter);
    } catch (const std::exception&) {
        log::Exception();
        return log::Describe(std::current_exception());
    }

    Object& room = GameObjectRoot::RootScene();
    room.SetParent(nullptr);
    room.GetOrAddComponent<SortingGroup>();
    if (BeginLoad) BeginLoad(true);
    DeleteScene(filter);

    std::map<std::string, Ref<Object>> surfaces;
    // Items that lie on a surface wait until every surface of the file is there.
    std::vector<std::pair<Ref<Object>, const SceneData*>> carried;
    const auto placeCarried = [&] {
        for (const auto& [object, line] : carried) {
            if (!object) continue;
            const auto surface = surfaces.find(*line->ParentPlatInstanceID);
            // One whose surface is not found stays in the room, so that the next save keeps it; so does one whose
            // surface it carries itself, which only a damaged file can say.
            const bool found = surface != surfaces.end() && surface->second && !surface->second->IsWithin(*object);
            Place(*object, found ? *surface->second : room);
        }
    };
    // An item that was made stays in the room even when its set-up fails.
    Ref<Object> unplaced;
    try {
        for (const SceneData& line : records) {
            const Ref<Object> object = func(line.AssetID, line);
            if (line.AssetID == 0) log::Debug("{}", object ? object->Name() : std::string("nothing"));
            if (!object) {
                log::Error("Create error: Unable to load {}", line.AssetID);
                continue;
            }
            const bool isCarried = line.ParentPlatInstanceID && !line.ParentPlatInstanceID->empty();
            if (isCarried) {
                carried.emplace_back(object, &line);
            } else {
                unplaced = object;
            }
            SetUp(*object, line, surfaces);
            if (!isCarried) Place(*object, room);
            unplaced = nullptr;
        }
    } catch (const std::exception&) {
        log::Exception();
        const std::string message = log::Describe(std::current_exception());
        if (unplaced) Place(*unplaced, room);
        placeCarried();
        if (BeginLoad) BeginLoad(false);
        return message;
    }
    placeCarried();
    if (BeginLoad) BeginLoad(false);
    return "";
}

void SceneHelper::DeleteScene(const Filter& filter) {
    for (const Ref<Item>& item : ItemsOfTheRoom()) {
        if (!filter || !filter(item->assetId)) Destroy(item->Entity());
    }
}

}  // namespace rt::GameEditor
