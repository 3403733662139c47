/*
 * Keeps one pool per asset id and a table of live units by engine id, and moves instances between
 * the two. Create takes a unit from its pool, making a missing pool from the scene catalogue, and
 * Remove finds that pool again by the unit's `assetId`. LoadAsync makes pools ahead of time from a
 * bundle. The table and the list of its keys change together, since walks over the list look each
 * key up in the table.
 */
#include "framework/units/UnitManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitsAll.h"

namespace rt {

namespace {

std::string CreateError(std::int64_t assetId) {
    return fmt::format("create error: Failed to create a unit {}", assetId);
}

}  // namespace

Ref<Unit> UnitManager::Create(std::int64_t assetId) {
    GameObjectPool* pool = PoolOf(assetId);
    // The catalogue is asked only when no pool exists, so a template pooled by LoadAsync is the
    // one used for its id.
    if (!pool) {
        Ref<Object> unitTemplate;
        if (!UnitsAll::Inst || !UnitsAll::Inst->GetGame(assetId, unitTemplate)) {
            log::Error("{}", CreateError(assetId));
            return nullptr;
        }
        pool = &AddPool(assetId, *unitTemplate);
    }
    Object& instance = pool->Fetch();
    instance.SetActive(true);
    // A recycled instance may have been shrunk, turned or mirrored by play: it starts again as its template.
    if (const Ref<Object> unitTemplate = pool->Template()) {
        instance.SetLocalScale(unitTemplate->LocalScale());
        instance.SetLocalRotation(unitTemplate->LocalRotation());
    }
    Unit& unit = instance.GetOrAddComponent<Unit>();
    // Remove and Clear find the pool by this number, so it has to equal the key that the instance
    // was fetched under.
    unit.assetId = static_cast<int>(assetId);
    Register(instance.EngineId(), unit);
    unit.CreateChildComponents();
    DropFunctionState(instance);
    return unit;
}

void UnitManager::Register(int instanceId, Unit& unit) {
    // Only a new key is appended. Registering an id twice swaps the unit but keeps its old place,
    // so the list holds no duplicates.
    if (dict.insert_or_assign(instanceId, unit).second) registrationOrder_.push_back(instanceId);
}

void UnitManager::Remove(Unit& unit) { Remove(unit.Entity().EngineId()); }

void UnitManager::Remove(int instanceId) {
    const auto entry = dict.find(instanceId);
    if (entry == dict.end()) return;
    const Ref<Unit> unit = entry->second;
    dict.erase(entry);
    std::erase(registrationOrder_, instanceId);
    if (!unit) return;
    // ResetPlatform finds the surface through the unit's parent, so it has to run while the unit
    // still hangs there, before the pool takes it.
    unit->ResetPlatform();
    if (GameObjectPool* pool = PoolOf(unit->assetId)) {
        pool->Recycle(unit->Entity());
    } else {
        // Its pool went with the room that it came from: nothing would ever take it out again.
        Destroy(unit->Entity());
    }
}

Ref<Unit> UnitManager::Get(int instanceId) const {
    if (const auto unit = dict.find(instanceId); unit != dict.end()) return unit->second;
    if (const auto owner = componentDict.find(instanceId); owner != componentDict.end()) return owner->second;
    return nullptr;
}

// Looks at registered units only, not at collider owners as Get does. On a miss `unit` is
// overwritten with nothing, and a registered unit that has been destroyed counts as a miss.
bool UnitManager::HadUnit(int instanceId, Ref<Unit>& unit) const {
    const auto entry = dict.find(instanceId);
    unit = entry == dict.end() ? nullptr : entry->second;
    return static_cast<bool>(unit);
}

// The result is a copy, so a caller may remove units while walking it. Destroyed units that are
// still registered come back as empty references, which callers have to skip.
std::vector<Ref<Unit>> UnitManager::GetAll() const {
    std::vector<Ref<Unit>> all;
    all.reserve(registrationOrder_.size());
    for (const int id : registrationOrder_) all.push_back(dict.at(id));
    return all;
}

Ref<Unit> UnitManager::GetUnitByAsset(std::int64_t assetId) const {
    for (const int id : registrationOrder_) {
        const Ref<Unit> unit = dict.at(id);
        if (!unit) continue;  // Destroyed with its room or by a rule: the units after it still count.
        const Ref<Item> item = unit->GetItem();
        if (item && item->assetId == assetId) return unit;
    }
    return nullptr;
}

Ref<Sprite> UnitManager::GetUnitSprit(std::int64_t assetId) {
    if (GameObjectPool* pool = PoolOf(assetId)) {
        Object& probe = pool->Fetch();
        const Ref<Sprite> sprite = SpriteOfTemplate(probe);
        DestroyNow(probe);
        return sprite;
    }
    Ref<Object> unitTemplate;
    if (!UnitsAll::Inst || !UnitsAll::Inst->GetGame(assetId, unitTemplate))
        throw std::runtime_error(CreateError(assetId));
    AddPool(assetId, *unitTemplate);
    return SpriteOfTemplate(*unitTemplate);
}

// An unknown id is passed over silently: ChackCase calls this for any numeric parameter of 1000 or
// more, whether or not it names a template.
void UnitManager::Add(std::int64_t assetId) {
    Ref<Object> unitTemplate;
    if (!PoolOf(assetId) && UnitsAll::Inst && UnitsAll::Inst->GetGame(assetId, unitTemplate)) {
        AddPool(assetId, *unitTemplate);
    }
}

void UnitManager::Add(int colliderObjectId, Unit& unit) { componentDict.insert_or_assign(colliderObjectId, unit); }

GameObjectPool* UnitManager::PoolOf(std::int64_t assetId) {
    const auto pool = poolDict.find(assetId);
    return pool == poolDict.end() ? nullptr : pool->second.get();
}

// Replaces, and so destroys, a pool already kept under that id, which is why callers check PoolOf
// first.
GameObjectPool& UnitManager::AddPool(std::int64_t assetId, Object& unitTemplate) {
    auto& pool = poolDict[assetId];
    pool = std::make_unique<GameObjectPool>(unitTemplate);
    return *pool;
}

Task<> UnitManager::LoadAsync(std::string name, ProgressSink progress) {
    ForgetFunctionUnits();
    log::Debug("BroskLog: {}", name);
    const Ref<Object> loaded = co_await BundleHelper::LoadAssetAsync<Object>(name);
    log::Debug("Task LoadAsync{}", loaded->Name());
    log::Debug("BroskLogAfter: {}", name);
    const NamedReferences& templates = *loaded->GetComponent<NamedReferences>();
    const std::vector<std::string> keys = templates.GetAll();
    log::Debug("loadGo before");
    // Starts at 1 and counts skipped keys too, so four keys report 0.25, 0.5, 0.75 and 1.
    int loadedCount = 1;
    for (const std::string& key : keys) {
        const Ref<Object> unitTemplate = templates.Get<Object>(key);
        const Ref<Item> item = unitTemplate ? unitTemplate->GetComponent<Item>() : nullptr;
        if (progress) progress(static_cast<float>(loadedCount) / static_cast<float>(keys.size()));
        if (item && !PoolOf(item->assetId)) {
            co_await LoadingPause();
            // Another load of the same bundle may have made it meanwhile; a second pool would strand the first's
            // spare instances under the hidden root.
            if (!PoolOf(item->assetId)) AddPool(item->assetId, *unitTemplate);
        }
        ++loadedCount;
    }
    log::Debug("loadGo later");
}

Task<> UnitManager::Clear() {
    log::Debug("Clear00");
    for (const Ref<Unit>& unit : GetAll()) {
        if (!unit) continue;
        if (GameObjectPool* pool = PoolOf(unit->assetId)) co_await pool->Recycle(unit->Entity());
    }
    // The pointers are copied because each Clear may suspend: a pool added meanwhile could rehash
    // `poolDict` and break an iterator over it, while the pools themselves stay where they are.
    std::vector<GameObjectPool*> pools;
    for (const auto& entry : poolDict) pools.push_back(entry.second.get());
    for (GameObjectPool* pool : pools) {
        if (!pool->Template()) {
            log::Error("prefab引用丢失");
        } else {
            co_await pool->Clear();
        }
    }
    log::Debug("Clear222");
    dict.clear();
    registrationOrder_.clear();
    poolDict.clear();
    componentDict.clear();
    Scene::Current().ReleaseUnusedAssets();
    log::Debug("Clear333");
}

}  // namespace rt
