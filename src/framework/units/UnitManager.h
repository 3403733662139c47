#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "framework/assets/BundleHelper.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/Unit.h"

namespace rt {

/// The registry of live units and the factory that takes them from, and gives them back to, their pools.
class UnitManager final : public BaseBehaviour {
public:
    static inline Ref<UnitManager> Inst;

    /// A fresh unit, active but still under the hidden root; nothing, with an error in the log, for an unknown
    /// asset. The caller runs `Unit::Init` and then places it.
    Ref<Unit> Create(std::int64_t assetId);

    /// Unregisters a unit and gives it back to its pool.
    void Remove(Unit& unit);
    void Remove(int instanceId);
    void ADestroy(Unit& unit) { Remove(unit); }

    /// The unit with that id, or else the unit that owns the collider object with that id.
    Ref<Unit> Get(int instanceId) const;
    Ref<Unit> Get(const Ref<Object>& object) const { return object ? Get(object->EngineId()) : nullptr; }
    bool HadUnit(int instanceId, Ref<Unit>& unit) const;
    /// In the order in which they were registered.
    std::vector<Ref<Unit>> GetAll() const;
    /// The first live unit, in registration order, made from that template.
    Ref<Unit> GetUnitByAsset(std::int64_t assetId) const;
    /// What the template shows on its "sprite" child. Throws for an unknown asset.
    Ref<Sprite> GetUnitSprit(std::int64_t assetId);

    /// Makes the pool of a catalogue template, unless there is one.
    void Add(std::int64_t assetId);
    /// Lets a touch on that collider object find `unit`.
    void Add(int colliderObjectId, Unit& unit);

    /// Makes the pools of a room or a map section from the bundle object of that name.
    Task<> LoadAsync(std::string name, ProgressSink progress = nullptr);
    /// Recycles every live unit and drops every pool.
    Task<> Clear();

private:
    void OnCreate() override { Inst = this; }

    GameObjectPool* PoolOf(std::int64_t assetId);
    GameObjectPool& AddPool(std::int64_t assetId, Object& unitTemplate);
    void Register(int instanceId, Unit& unit);
    /// Every unit starts without function state: a recycled instance loses what play gave it.
    static void DropFunctionState(Object& instance);
    /// The function system forgets the live units of the last room.
    static void ForgetFunctionUnits();

    std::unordered_map<int, Ref<Unit>> dict;
    std::vector<int> registrationOrder_;  ///< The keys of `dict`, oldest first.
    std::unordered_map<int, Ref<Unit>> componentDict;
    std::unordered_map<std::int64_t, std::unique_ptr<GameObjectPool>> poolDict;
};

}  // namespace rt
